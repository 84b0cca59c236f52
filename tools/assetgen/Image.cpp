/*
 * Builds a whole BMP file in memory, headers first and then the pixel rows, and writes it to disk
 * in one go. Numbers are appended byte by byte, so the result depends neither on the byte order of
 * the machine nor on struct padding.
 */
#include "Image.h"
#include <filesystem>
#include <fstream>

// Low byte first, as BMP requires. Bits above the lower 16 are dropped.
static void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

static void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

bool WriteBmp(const std::string& path, const Image& image, bool withAlpha)
{
    const int bytesPerPixel = withAlpha ? 4 : 3;
    // Rounds up to a multiple of 4: a 24-bit row of 5 pixels has 15 bytes and takes 16.
    const uint32_t rowSize = (uint32_t(image.width) * bytesPerPixel + 3) & ~3u;
    const uint32_t dataSize = rowSize * uint32_t(image.height);
    std::vector<uint8_t> out;
    out.reserve(54 + dataSize);
    out.push_back('B');
    out.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
    // pixels.
    Put32(out, 54 + dataSize);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, uint32_t(image.width));
    // A positive height declares the rows bottom-up, which is why the loop below starts at the
    // last row.
    Put32(out, uint32_t(image.height));
    Put16(out, 1);
    Put16(out, uint32_t(bytesPerPixel * 8));
    Put32(out, 0);
    Put32(out, dataSize);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = image.height - 1; y >= 0; y--) {
        const size_t rowStart = out.size();
        for (int x = 0; x < image.width; x++) {
            const uint8_t* p = image.At(x, y);
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
            if (withAlpha) out.push_back(p[3]);
        }
        out.resize(rowStart + rowSize, 0);
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    // A file that could not be opened leaves the stream in a failed state, so this gives false.
    return bool(file);
}
