// An RGBA picture in memory and the BMP writer the generator uses for every picture and skin.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Image
{
    int width = 0;
    int height = 0;
    // RGBA bytes, row 0 at the top of the picture.
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
    uint8_t* At(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

// Writes an uncompressed bottom-up BMP (40-byte info header): 24-bit when `withAlpha` is false
// (alpha dropped, rows padded to 4 bytes), else 32-bit BGRA keeping the alpha channel.
// Creates the parent folders. Returns false on an I/O error.
bool WriteBmp(const std::string& path, const Image& image, bool withAlpha);

// Writes an 8-bit RGBA PNG. Creates the parent folders. Returns false on an I/O error.
bool WritePng(const std::string& path, const Image& image);
