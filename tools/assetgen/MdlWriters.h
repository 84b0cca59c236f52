// Writers of the two model formats the engine reads: Wavefront OBJ text for the static props
// and MD2 key-frame files for the animated figures.
#pragma once
#include "MdlSkeleton.h"
#include <cstdint>
#include <string>
#include <vector>

// OBJ text with "v", "vt" (v counted from the bottom of the skin, as the engine uses it
// unflipped), optionally "vn", and triangles "f p/t/n" (or "f p/t" without normals).
std::string EncodeObj(const Mesh& mesh, int skinWidth, int skinHeight, bool withNormals);

// MD2 bytes: version 8 header, one skin name, skin coordinates in texels, the triangles,
// the frames (packed to bytes with a per-frame scale and translation) and GL commands
// (one three-vertex strip per triangle). Engine axes are stored z-up, and each triangle is
// stored counter-clockwise seen from outside in those file axes.
std::vector<uint8_t> EncodeMd2(const Figure& figure, int skinWidth, int skinHeight, const std::string& skinName);

bool WriteFile(const std::string& path, const void* data, size_t size);
