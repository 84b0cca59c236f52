// Readers for the picture files the engine understands, as plain functions over the bytes of a
// file: they return RGBA pixels (rows in bottom-up order, as OpenGL wants them) or nothing, and
// never touch OpenGL, so they are tested and fuzzed on their own.
#pragma once
#include "Color.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The largest width or height any reader accepts.
constexpr int MAX_IMAGE_SIDE = 16384;

struct ByteSpan
{
    const uint8_t* data;
    size_t size;
};

// A picture as 4 bytes per pixel in red, green, blue, alpha order.
struct RgbaImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// The colour made transparent in 24-bit pictures; disabled when the key's alpha is negative.
struct ColorKey
{
    bool enabled = false;
    uint8_t r = 0, g = 0, b = 0;

    // Each channel keys 255 only for a component of exactly 1.0: the component is truncated to
    // an integer, multiplied by 255 and cut to its low 8 bits.
    static ColorKey From(const CColor& color);
};

// What a texture reader gives back: the picture, or nothing and the text the loader prints
// after its "loading.. name" half-line (possibly empty, possibly several lines).
struct ImageReadResult
{
    std::optional<RgbaImage> image;
    std::string message;
};

// True when every pixel's alpha is full: such a picture blends to itself.
bool IsOpaque(const RgbaImage& image);

// Uncompressed 24- and 32-bit BMP for textures.
ImageReadResult ReadTextureBMP(const ByteSpan& file, const ColorKey& key);
// Uncompressed (type 2) 24- and 32-bit TGA for textures.
ImageReadResult ReadTextureTGA(const ByteSpan& file, const ColorKey& key);
// The font picture: a BMP whose pure black 24-bit pixels are transparent. When it is refused,
// `problem` (if given) says why.
std::optional<RgbaImage> ReadFontBMP(const ByteSpan& file, std::string* problem = nullptr);

// The largest picture file read: the biggest accepted 32-bit picture plus room for headers.
constexpr uint64_t MAX_IMAGE_FILE_BYTES = uint64_t(MAX_IMAGE_SIDE) * MAX_IMAGE_SIDE * 4 + (1u << 20);

enum class FileRead { Ok, CannotOpen, TooLarge };

// Reads a whole regular file into memory. Anything else (a folder, a device, a pipe) cannot be
// opened; a file above `maxBytes` is refused before reading. When the file cannot be opened,
// errno says why (EISDIR for a folder, EINVAL for another kind of file that is not regular).
FileRead ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes,
                       uint64_t maxBytes = MAX_IMAGE_FILE_BYTES);
