#include "ImageReaders.h"
#include "Log.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

const char* const NOT_24_OR_32_BMP = " ..ERROR:\nTexture must be a 24-bit or 32-bit bitmap file\n";
const char* const NOT_UNCOMPRESSED = " ..ERROR:\nTexture must be a 24-bit or 32-bit uncompressed bitmap file\n";
const char* const NOT_TYPE_2 = "ERROR: Only type 2 uncompressed RGB(A) supported\n";
const char* const BAD_SIZE = " ..ERROR: Image width and height must be 1 to 16384 pixels\n";
const char* const TRUNCATED = " ..ERROR: Image file ends before its pixel rows\n";

// The reasons of the refusals the texture texts above leave without words, and of the font's.
const char* const NOT_A_BMP = "not a BMP picture (it does not start with BM)";
const char* const ENDS_EARLY = "the file ends before its pixel rows";
const std::string SIZE_OUT_OF_RANGE = "width and height must be 1 to " + std::to_string(MAX_IMAGE_SIDE) + " pixels";
const char* const COMPRESSED = "a compressed picture; only uncompressed ones are read";

std::string BitsRefused(uint32_t bits)
{
    return "a " + std::to_string(bits) + "-bit picture; only 24 and 32 bits are read";
}

// The texture loader's verdict with a reason, for a refusal its fixed texts do not cover.
std::string TextureRefusal(const std::string& reason)
{
    return " ..ERROR" + FailureReason(reason) + "\n";
}

// Reads little-endian fields in file order; reading past the end yields 0 and marks the reader.
class ByteReader
{
public:
    explicit ByteReader(const ByteSpan& file) : file(file) {}

    uint32_t ReadInt(int n)
    {
        uint32_t value = 0;
        for (int i = 0; i < n; ++i) {
            if (pos >= file.size) {
                overrun = true;
                return 0;
            }
            value |= uint32_t(file.data[pos++]) << (8 * i);
        }
        return value;
    }
    void Skip(size_t n) { pos = n > file.size - pos ? (overrun = true, file.size) : pos + n; }
    bool Overrun() const { return overrun; }

private:
    ByteSpan file;
    size_t pos = 0;
    bool overrun = false;
};

struct BmpHeader
{
    bool shortHeader = false;
    int64_t width = 0;
    int64_t height = 0;
    uint32_t bits = 0;
    uint32_t compression = 0;
    size_t pixelStart = 0;
};

enum class BmpParse { Ok, NotBmp, Truncated };

// The pixel rows start at the header's data offset when it points past the header fields and
// into the file (so V4/V5 headers and colour tables are skipped); otherwise right after the fields.
size_t BmpPixelStart(uint32_t dataOffset, uint32_t infoSize, bool shortHeader, size_t fileSize)
{
    size_t fieldsEnd = shortHeader ? 26 : 54;
    if (!shortHeader && infoSize > 40 && infoSize <= fileSize) fieldsEnd = 14 + size_t(infoSize);
    if (dataOffset >= fieldsEnd && dataOffset <= fileSize) return dataOffset;
    return fieldsEnd;
}

BmpParse ParseBmpHeader(const ByteSpan& file, BmpHeader& h)
{
    if (file.size < 2 || file.data[0] != 'B' || file.data[1] != 'M') return BmpParse::NotBmp;
    ByteReader in(file);
    in.Skip(2 + 8);
    const uint32_t dataOffset = in.ReadInt(4);
    const uint32_t infoSize = in.ReadInt(4);
    h.shortHeader = infoSize == 12;
    if (h.shortHeader) {
        h.width = in.ReadInt(2);
        h.height = in.ReadInt(2);
        in.ReadInt(2);
        h.bits = in.ReadInt(2);
    } else {
        h.width = int32_t(in.ReadInt(4));
        h.height = int32_t(in.ReadInt(4));
        in.ReadInt(2);
        h.bits = in.ReadInt(2);
        h.compression = in.ReadInt(4);
        in.Skip(20);
    }
    if (in.Overrun()) return BmpParse::Truncated;
    h.pixelStart = BmpPixelStart(dataOffset, infoSize, h.shortHeader, file.size);
    return BmpParse::Ok;
}

ImageReadResult Rejected(const std::string& message)
{
    ImageReadResult result;
    result.message = message;
    return result;
}

bool SizeAccepted(int64_t width, int64_t height)
{
    return width >= 1 && width <= MAX_IMAGE_SIDE && height >= 1 && height <= MAX_IMAGE_SIDE;
}

// One picture's pixel rows as they stand in the file.
struct RowLayout
{
    int width;
    int height;
    int bytesPerPixel;
    bool padTo4;
    bool topDown;
    size_t start;

    size_t RowBytes() const
    {
        const size_t bytes = size_t(width) * size_t(bytesPerPixel);
        return padTo4 ? (bytes + 3) & ~size_t(3) : bytes;
    }
    bool FitsIn(size_t fileSize) const
    {
        return start <= fileSize && RowBytes() * size_t(height) <= fileSize - start;
    }
};

// Converts every row through `convert(source, target)` into RGBA, bottom row first, for source
// pixels of `SourceBytes` bytes. The layout must fit in the file (checked by the caller).
template <int SourceBytes, typename Convert>
RgbaImage ConvertRows(const ByteSpan& file, const RowLayout& layout, Convert convert)
{
    RgbaImage image;
    image.width = layout.width;
    image.height = layout.height;
    image.pixels.resize(size_t(layout.width) * size_t(layout.height) * 4);
    // Copied out of the layout: the pixel stores could otherwise change it, as far as the
    // compiler knows, and it would read the width again for every pixel.
    const size_t width = size_t(layout.width);
    const size_t rowBytes = layout.RowBytes();
    for (int row = 0; row < layout.height; ++row) {
        const uint8_t* source = file.data + layout.start + size_t(row) * rowBytes;
        const int targetRow = layout.topDown ? layout.height - 1 - row : row;
        uint8_t* target = image.pixels.data() + size_t(targetRow) * width * 4;
        for (size_t col = 0; col < width; ++col) convert(source + col * SourceBytes, target + col * 4);
    }
    return image;
}

void CopyBgr(const uint8_t* s, uint8_t* t)
{
    t[0] = s[2];
    t[1] = s[1];
    t[2] = s[0];
}

// A function object rather than a function: passed by pointer, the conversion would be an
// indirect call for every pixel; as its own type it is inlined into the row loop.
struct CopyBgra
{
    void operator()(const uint8_t* s, uint8_t* t) const
    {
        CopyBgr(s, t);
        t[3] = s[3];
    }
};

// Texture conversion: 24-bit pixels are opaque except the colour key; 32-bit keep their alpha.
ImageReadResult ReadTextureRows(const ByteSpan& file, const RowLayout& layout, const ColorKey& key)
{
    ImageReadResult result;
    if (!SizeAccepted(layout.width, layout.height))
        return Rejected(BAD_SIZE);
    if (!layout.FitsIn(file.size))
        return Rejected(TRUNCATED);
    if (layout.bytesPerPixel == 4) {
        result.image = ConvertRows<4>(file, layout, CopyBgra{});
    } else {
        result.image = ConvertRows<3>(file, layout, [&key](const uint8_t* s, uint8_t* t) {
            CopyBgr(s, t);
            const bool keyed = key.enabled && s[2] == key.r && s[1] == key.g && s[0] == key.b;
            t[3] = keyed ? 0 : 255;
        });
    }
    return result;
}

RowLayout BmpLayout(const BmpHeader& h, int bytesPerPixel)
{
    const int64_t height = h.height < 0 ? -h.height : h.height;
    RowLayout layout;
    layout.width = SizeAccepted(h.width, height) ? int(h.width) : 0;
    layout.height = SizeAccepted(h.width, height) ? int(height) : 0;
    layout.bytesPerPixel = bytesPerPixel;
    layout.padTo4 = bytesPerPixel == 3;
    layout.topDown = h.height < 0;
    layout.start = h.pixelStart;
    return layout;
}

} // namespace

ColorKey ColorKey::From(const CColor& color)
{
    const auto channel = [](float c) {
        const long whole = (c > -1e6f && c < 1e6f) ? long(c) : 0;
        return uint8_t((whole * 255) & 0xFF);
    };
    ColorKey key;
    key.enabled = color.a >= 0;
    key.r = channel(color.r);
    key.g = channel(color.g);
    key.b = channel(color.b);
    return key;
}

ImageReadResult ReadTextureBMP(const ByteSpan& file, const ColorKey& key)
{
    BmpHeader h;
    switch (ParseBmpHeader(file, h)) {
    case BmpParse::NotBmp: return Rejected(TextureRefusal(NOT_A_BMP));
    case BmpParse::Truncated: return Rejected(TRUNCATED);
    case BmpParse::Ok: break;
    }
    if (h.shortHeader && h.bits < 24)
        return Rejected(NOT_24_OR_32_BMP);
    if (!h.shortHeader && (h.bits < 24 || h.compression != 0))
        return Rejected(NOT_UNCOMPRESSED);
    if (h.bits != 24 && h.bits != 32) return Rejected(TextureRefusal(BitsRefused(h.bits)));
    return ReadTextureRows(file, BmpLayout(h, h.bits == 24 ? 3 : 4), key);
}

ImageReadResult ReadTextureTGA(const ByteSpan& file, const ColorKey& key)
{
    ByteReader in(file);
    const uint32_t idLength = in.ReadInt(1);
    const uint32_t colorMapType = in.ReadInt(1);
    const uint32_t imageType = in.ReadInt(1);
    if (in.Overrun())
        return Rejected(TRUNCATED);
    if (imageType != 2)
        return Rejected(std::string(imageType > 2 ? "RLE encoding not supported" : "") + NOT_TYPE_2);
    in.ReadInt(2);
    const uint32_t colorMapLength = in.ReadInt(2);
    const uint32_t colorMapEntryBits = in.ReadInt(1);
    in.ReadInt(4);
    const uint32_t width = in.ReadInt(2);
    const uint32_t height = in.ReadInt(2);
    const uint32_t depth = in.ReadInt(1);
    const uint32_t descriptor = in.ReadInt(1);
    if (in.Overrun())
        return Rejected(TRUNCATED);
    if (depth != 24 && depth != 32)
        return Rejected(NOT_UNCOMPRESSED);
    RowLayout layout;
    layout.width = int(width);
    layout.height = int(height);
    layout.bytesPerPixel = int(depth / 8);
    layout.padTo4 = false;
    layout.topDown = (descriptor & 0x20) != 0;
    // The image ID and a colour map (allowed, though unused, in true-colour files) precede the pixels.
    layout.start = 18 + size_t(idLength);
    if (colorMapType == 1) layout.start += size_t(colorMapLength) * ((colorMapEntryBits + 7) / 8);
    return ReadTextureRows(file, layout, key);
}

std::optional<RgbaImage> ReadFontBMP(const ByteSpan& file, std::string* problem)
{
    const auto refuse = [problem](const std::string& reason) -> std::optional<RgbaImage> {
        if (problem) *problem = reason;
        return std::nullopt;
    };
    BmpHeader h;
    switch (ParseBmpHeader(file, h)) {
    case BmpParse::NotBmp: return refuse(NOT_A_BMP);
    case BmpParse::Truncated: return refuse(ENDS_EARLY);
    case BmpParse::Ok: break;
    }
    if (h.shortHeader && h.bits != 24) return refuse(BitsRefused(h.bits));
    if (!h.shortHeader && h.bits < 24) return refuse(BitsRefused(h.bits));
    if (!h.shortHeader && h.compression != 0) return refuse(COMPRESSED);
    const RowLayout layout = BmpLayout(h, h.bits == 24 ? 3 : 4);
    if (!SizeAccepted(h.width, h.height < 0 ? -h.height : h.height)) return refuse(SIZE_OUT_OF_RANGE);
    if (!layout.FitsIn(file.size)) return refuse(ENDS_EARLY);
    if (h.bits != 24) {
        return ConvertRows<4>(file, layout, CopyBgra{});
    }
    // Pure black is the transparent background of the glyphs.
    return ConvertRows<3>(file, layout, [](const uint8_t* s, uint8_t* t) {
        CopyBgr(s, t);
        t[3] = (s[0] | s[1] | s[2]) == 0 ? 0 : 255;
    });
}

FileRead ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return FileRead::CannotOpen;
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return FileRead::CannotOpen;
    }
    if (uint64_t(info.st_size) > maxBytes) return FileRead::TooLarge;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return FileRead::CannotOpen;
    bytes.clear();
    bytes.reserve(size_t(info.st_size));
    uint8_t chunk[65536];
    size_t n;
    while (bytes.size() <= maxBytes && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    const bool ok = !std::ferror(f);
    const int readError = errno;
    std::fclose(f);
    if (!ok) {
        errno = readError != 0 ? readError : EIO;
        return FileRead::CannotOpen;
    }
    return bytes.size() > maxBytes ? FileRead::TooLarge : FileRead::Ok;
}

bool IsOpaque(const RgbaImage& image)
{
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) return false;
    return true;
}
