// Builders for the picture files the engine reads, so that tests write real BMP and TGA files
// (and damaged variants of them) byte by byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgba
{
    uint8_t r, g, b, a;
};

// Pixels bottom row first, left to right: the order the readers return.
struct TestPicture
{
    int width;
    int height;
    std::vector<Rgba> pixels;

    Rgba At(int col, int row) const { return pixels[size_t(row) * width + col]; }
};

// A picture whose every pixel differs: r = 10 + col, g = 20 + row, b = 30 + col + row, a = 200 - col.
TestPicture GradientPicture(int width, int height);

struct BmpOptions
{
    int infoSize = 40;          // 12 for the short header, 108/124 for V4/V5
    bool topDown = false;       // negative height, rows top row first
    uint32_t compression = 0;
    uint32_t gapBeforePixels = 0; // bytes between the header and the rows, pointed over by the data offset
    bool writeDataOffset = true;  // false writes 0 there, as some old writers do
};

// A BMP file of `bits` 24 or 32 (other depths write 4 bytes per pixel).
std::vector<uint8_t> MakeBmp(const TestPicture& picture, int bits, const BmpOptions& options = {});

struct TgaOptions
{
    uint8_t imageType = 2;
    uint8_t idLength = 0;
    bool topLeft = false;  // origin bit set, rows top row first
};

std::vector<uint8_t> MakeTga(const TestPicture& picture, int depth, const TgaOptions& options = {});

// Overwrites `n` bytes at `offset` with `value`, little-endian.
void PutLE(std::vector<uint8_t>& bytes, size_t offset, uint32_t value, int n);
