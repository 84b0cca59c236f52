// The MD2 reader: a plain function over the bytes of a key-frame file in memory. It checks every
// count, offset and index it follows against the file and the tables, so a hostile file is
// refused with a reason instead of being read outside its buffer.
#pragma once
#include <cstddef>
#include "ImageReaders.h"
#include "MeshBox.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One triangle as stored in the file: three vertex indices, then three skin-coordinate indices.
struct CMd2Triangle
{
    uint16_t vertexIndex[3];
    uint16_t skinIndex[3];
};

struct Md2Mesh
{
    int frameSize = 0;
    int frameCount = 0;
    int frameVertexCount = 0;
    int triangleCount = 0;
    int skinCoordCount = 0;
    std::vector<CMd2Triangle> triangles;
    std::vector<float> skinCoords;  // (s, t) pairs in texels
    std::vector<float> frames;      // x, y, z per vertex, key frame after key frame (y up)
    MeshBox box;  // extents of key frame 0
};

const size_t MD2_HEADER_SIZE = 68;

// The decoded model, or nothing and the reason the file was refused.
struct Md2ReadResult
{
    std::optional<Md2Mesh> mesh;
    std::string reason;
};

Md2ReadResult ReadMd2(const ByteSpan& file);
