// Builds MD2 key-frame files in memory for tests and fuzz seeds: header, skin coordinates,
// triangles and frames laid out one after the other, with every count and offset filled in.
#pragma once
#include "Md2Reader.h"
#include <array>
#include <cstdint>
#include <vector>

struct Md2FrameSpec
{
    float scale[3] = {1, 1, 1};
    float translate[3] = {0, 0, 0};
    std::vector<std::array<uint8_t, 3>> vertices;  // packed bytes as the file stores them
};

struct Md2Spec
{
    int skinWidth = 256;
    int skinHeight = 128;
    std::vector<std::array<int16_t, 2>> skinCoords;
    std::vector<CMd2Triangle> triangles;
    std::vector<Md2FrameSpec> frames;  // all with the same number of vertices
};

std::vector<uint8_t> BuildMd2(const Md2Spec& spec);

// Header field offsets, for tests that make a file hostile.
enum Md2Field : size_t
{
    MD2_FRAME_SIZE = 16,
    MD2_VERTEX_COUNT = 24,
    MD2_SKIN_COORD_COUNT = 28,
    MD2_TRIANGLE_COUNT = 32,
    MD2_FRAME_COUNT = 40,
    MD2_SKIN_COORDS_OFFSET = 48,
    MD2_TRIANGLES_OFFSET = 52,
    MD2_FRAMES_OFFSET = 56,
};

void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value);
int32_t GetInt32(const std::vector<uint8_t>& bytes, size_t at);

// A figure of `frameCount` key frames, each a single triangle (0,0,0) (10,0,0) (0,0,10) in file
// coordinates raised by the frame number on the file's third (the engine's y) axis.
Md2Spec SteppedTriangleMd2(int frameCount);
