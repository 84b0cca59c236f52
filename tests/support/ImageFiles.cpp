#include "ImageFiles.h"

namespace {

void AppendLE(std::vector<uint8_t>& out, uint32_t value, int n)
{
    for (int i = 0; i < n; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// Rows in the order they are stored: bottom-up, or top row first when `topDown`.
void AppendRows(std::vector<uint8_t>& out, const TestPicture& p, int bytesPerPixel, bool padTo4, bool topDown)
{
    for (int i = 0; i < p.height; ++i) {
        const int row = topDown ? p.height - 1 - i : i;
        size_t rowBytes = 0;
        for (int col = 0; col < p.width; ++col) {
            const Rgba c = p.At(col, row);
            const uint8_t bgra[4] = {c.b, c.g, c.r, c.a};
            out.insert(out.end(), bgra, bgra + bytesPerPixel);
            rowBytes += size_t(bytesPerPixel);
        }
        while (padTo4 && rowBytes % 4 != 0) {
            out.push_back(0xEE);
            ++rowBytes;
        }
    }
}

} // namespace

TestPicture GradientPicture(int width, int height)
{
    TestPicture p{width, height, {}};
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            p.pixels.push_back(Rgba{uint8_t(10 + col), uint8_t(20 + row), uint8_t(30 + col + row), uint8_t(200 - col)});
    return p;
}

std::vector<uint8_t> MakeBmp(const TestPicture& p, int bits, const BmpOptions& o)
{
    const uint32_t headerEnd = 14 + uint32_t(o.infoSize < 40 ? (o.infoSize == 12 ? 12 : 40) : o.infoSize);
    std::vector<uint8_t> out = {'B', 'M'};
    AppendLE(out, 0, 4);  // file size, patched below
    AppendLE(out, 0, 4);
    AppendLE(out, o.writeDataOffset ? headerEnd + o.gapBeforePixels : 0, 4);
    AppendLE(out, uint32_t(o.infoSize), 4);
    if (o.infoSize == 12) {
        AppendLE(out, uint32_t(p.width), 2);
        AppendLE(out, uint32_t(p.height), 2);
        AppendLE(out, 1, 2);
        AppendLE(out, uint32_t(bits), 2);
    } else {
        AppendLE(out, uint32_t(p.width), 4);
        AppendLE(out, uint32_t(o.topDown ? -p.height : p.height), 4);
        AppendLE(out, 1, 2);
        AppendLE(out, uint32_t(bits), 2);
        AppendLE(out, o.compression, 4);
        AppendLE(out, 0, 4);       // image size
        AppendLE(out, 2835, 4);    // resolutions
        AppendLE(out, 2835, 4);
        AppendLE(out, 0, 4);       // colours used
        AppendLE(out, 0, 4);       // important colours
        out.resize(headerEnd, 0);  // the rest of a V4/V5 header: masks, colour space, zeros
    }
    out.resize(out.size() + o.gapBeforePixels, 0x77);
    AppendRows(out, p, bits == 24 ? 3 : 4, bits == 24, o.topDown);
    PutLE(out, 2, uint32_t(out.size()), 4);
    return out;
}

std::vector<uint8_t> MakeTga(const TestPicture& p, int depth, const TgaOptions& o)
{
    std::vector<uint8_t> out = {o.idLength, 0, o.imageType};
    AppendLE(out, 0, 2);
    AppendLE(out, 0, 2);
    AppendLE(out, 0, 1);
    AppendLE(out, 0, 2);
    AppendLE(out, 0, 2);
    AppendLE(out, uint32_t(p.width), 2);
    AppendLE(out, uint32_t(p.height), 2);
    AppendLE(out, uint32_t(depth), 1);
    AppendLE(out, (depth == 32 ? 8u : 0u) | (o.topLeft ? 0x20u : 0u), 1);
    out.resize(out.size() + o.idLength, '#');
    AppendRows(out, p, depth / 8, false, o.topLeft);
    return out;
}

void PutLE(std::vector<uint8_t>& bytes, size_t offset, uint32_t value, int n)
{
    for (int i = 0; i < n; ++i) bytes.at(offset + size_t(i)) = uint8_t(value >> (8 * i));
}
