/*
 * Checks the BMP and TGA texture readers and the BMP font reader on files held in memory. Pictures
 * are turned into file bytes by builders, read back, and compared pixel by pixel with their source
 * through ExpectPixels; two small files are written out by hand, so that a mistake shared by
 * builder and reader cannot hide. The damaged files are intact ones with a few bytes patched or
 * the end cut off, and each must give no image and its exact message.
 */
#include "ImageFiles.h"
#include "ImageReaders.h"
#include <gtest/gtest.h>
#include <climits>
#include <functional>
#include <string>

namespace {

// These texts are compared in full, including the leading blanks and the line breaks, so a change
// to a reader's message has to be made here too.
const std::string NOT_24_OR_32_BMP = " ..ERROR:\nTexture must be a 24-bit or 32-bit bitmap file\n";
const std::string NOT_UNCOMPRESSED = " ..ERROR:\nTexture must be a 24-bit or 32-bit uncompressed bitmap file\n";
const std::string NOT_TYPE_2 = "ERROR: Only type 2 uncompressed RGB(A) supported\n";
const std::string BAD_SIZE = " ..ERROR: Image width and height must be 1 to 16384 pixels\n";
const std::string TRUNCATED = " ..ERROR: Image file ends before its pixel rows\n";
const std::string NOT_A_BMP = " ..ERROR: not a BMP picture (it does not start with BM)\n";

// Borrows the vector's memory without copying it, so the vector must outlive the read.
ByteSpan Span(const std::vector<uint8_t>& bytes)
{
    return ByteSpan{bytes.data(), bytes.size()};
}

ColorKey NoKey()
{
    return ColorKey{};
}

// The alpha of 1 matters: a colour with negative alpha gives a key that is switched off.
ColorKey Magenta()
{
    CColor c;
    c.SetRGBA(1, 0, 1, 1);
    return ColorKey::From(c);
}

// Every pixel of `image` against `picture`, alpha as `alphaOf` says.
void ExpectPixels(const RgbaImage& image, const TestPicture& picture, const std::function<uint8_t(Rgba)>& alphaOf)
{
    // These checks are fatal because the loops index by the picture's size. A failure leaves only
    // this helper, and the calling test goes on.
    ASSERT_EQ(image.width, picture.width);
    ASSERT_EQ(image.height, picture.height);
    ASSERT_EQ(image.pixels.size(), size_t(picture.width) * picture.height * 4);
    for (int row = 0; row < picture.height; ++row) {
        for (int col = 0; col < picture.width; ++col) {
            // Four bytes per pixel, with row 0 the bottom row. Widening row to size_t first makes
            // the whole product size_t.
            const uint8_t* got = &image.pixels[(size_t(row) * picture.width + col) * 4];
            const Rgba want = picture.At(col, row);
            SCOPED_TRACE("pixel " + std::to_string(col) + "," + std::to_string(row));
            EXPECT_EQ(got[0], want.r);
            EXPECT_EQ(got[1], want.g);
            EXPECT_EQ(got[2], want.b);
            EXPECT_EQ(got[3], alphaOf(want));
        }
    }
}

uint8_t Opaque(Rgba)
{
    return 255;
}

uint8_t OwnAlpha(Rgba c)
{
    return c.a;
}

// One way of storing a picture, paired with the reader for it. keepsAlpha tells whether the
// pixel's own alpha is expected back (32 bits) or 255 (24 bits, where the file has no alpha).
struct FormatCase
{
    const char* name;
    std::function<std::vector<uint8_t>(const TestPicture&)> make;
    std::function<ImageReadResult(const ByteSpan&, const ColorKey&)> read;
    bool keepsAlpha;
};

// The braces after the depth are the builder's options. For BMP these are the size of the info
// header, top-down rows, the compression value, a gap before the pixels, and whether the data
// offset is filled in. Both tests that loop over this table pick up a new row by themselves.
const FormatCase FORMATS[] = {
    {"bmp24", [](const TestPicture& p) { return MakeBmp(p, 24); }, ReadTextureBMP, false},
    {"bmp32", [](const TestPicture& p) { return MakeBmp(p, 32); }, ReadTextureBMP, true},
    {"bmp24 short header", [](const TestPicture& p) { return MakeBmp(p, 24, {12}); }, ReadTextureBMP, false},
    {"bmp32 short header", [](const TestPicture& p) { return MakeBmp(p, 32, {12}); }, ReadTextureBMP, true},
    {"bmp24 V4 header", [](const TestPicture& p) { return MakeBmp(p, 24, {108}); }, ReadTextureBMP, false},
    {"bmp32 V5 header", [](const TestPicture& p) { return MakeBmp(p, 32, {124}); }, ReadTextureBMP, true},
    {"bmp24 top-down", [](const TestPicture& p) { return MakeBmp(p, 24, {40, true}); }, ReadTextureBMP, false},
    {"bmp32 V5 top-down", [](const TestPicture& p) { return MakeBmp(p, 32, {124, true}); }, ReadTextureBMP, true},
    {"bmp24 gap before pixels", [](const TestPicture& p) { return MakeBmp(p, 24, {40, false, 0, 64}); },
     ReadTextureBMP, false},
    {"bmp24 zero data offset", [](const TestPicture& p) { return MakeBmp(p, 24, {40, false, 0, 0, false}); },
     ReadTextureBMP, false},
    {"bmp24 data offset past the end (rows follow the header)",
     [](const TestPicture& p) {
         std::vector<uint8_t> f = MakeBmp(p, 24);
         // Offset 10 holds the position of the pixel rows. The value points far beyond the file,
         // and the reader is expected to take the rows directly after the header instead of
         // failing.
         PutLE(f, 10, 0x7FFFFFFF, 4);
         return f;
     },
     ReadTextureBMP, false},
    {"tga24", [](const TestPicture& p) { return MakeTga(p, 24); }, ReadTextureTGA, false},
    {"tga32", [](const TestPicture& p) { return MakeTga(p, 32); }, ReadTextureTGA, true},
    {"tga24 image id", [](const TestPicture& p) { return MakeTga(p, 24, {2, 17}); }, ReadTextureTGA, false},
    {"tga32 top-left origin", [](const TestPicture& p) { return MakeTga(p, 32, {2, 5, true}); }, ReadTextureTGA,
     true},
};

} // namespace

// Widths 1 to 5 cover every 24-bit row padding (3 px: 9 bytes of pixels and 3 of padding).
TEST(TextureReaders, ReadEveryFormatIntoBottomUpRgba)
{
    // BMP rows are filled up to a multiple of four bytes, so at 24 bits the widths 1 to 5 need 1,
    // 2, 3, 0 and 1 bytes of padding.
    for (const FormatCase& format : FORMATS) {
        for (int width : {1, 2, 3, 4, 5}) {
            SCOPED_TRACE(std::string(format.name) + " width " + std::to_string(width));
            const TestPicture picture = GradientPicture(width, 3);
            const std::vector<uint8_t> file = format.make(picture);
            const ImageReadResult result = format.read(Span(file), NoKey());
            ASSERT_TRUE(result.image.has_value()) << result.message;
            // A picture that was read comes with an empty message; the reject test below checks
            // the opposite pair.
            EXPECT_EQ(result.message, "");
            ExpectPixels(*result.image, picture, format.keepsAlpha ? OwnAlpha : Opaque);
            // For the 32-bit formats this relies on the gradient having at least one pixel with
            // alpha below 255 at every width.
            EXPECT_EQ(IsOpaque(*result.image), !format.keepsAlpha);
        }
    }
}

// Written out byte by byte, independent of the test file builders: a 3 x 2 picture whose rows
// hold 9 bytes of pixels and 3 of padding.
TEST(TextureReaders, ThreePixelWide24BitBmpSkipsRowPadding)
{
    // The sizes agree with each other: two rows of 12 bytes make 24, and with the 54 bytes of
    // headers 78. The padding bytes are not zero, so any that slipped into the pixels would be
    // noticed.
    const std::vector<uint8_t> file = {
        'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,          // file header
        40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,        // size, width, height, planes, bits
        0, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,         // compression, image size, resolutions
        0, 0, 0, 0, 0, 0, 0, 0,                                  // colours used, important
        1, 2, 3, 4, 5, 6, 7, 8, 9, 0xAA, 0xBB, 0xCC,             // bottom row (blue, green, red) + padding
        11, 12, 13, 14, 15, 16, 17, 18, 19, 0xDD, 0xEE, 0xFF,    // top row
    };
    const ImageReadResult result = ReadTextureBMP(Span(file), NoKey());
    ASSERT_TRUE(result.image.has_value());
    // The bottom row comes first, as in the file, with blue and red exchanged and alpha 255 added.
    const std::vector<uint8_t> expected = {
        3, 2, 1, 255, 6, 5, 4, 255, 9, 8, 7, 255,
        13, 12, 11, 255, 16, 15, 14, 255, 19, 18, 17, 255,
    };
    EXPECT_EQ(result.image->pixels, expected);
}

TEST(TextureReaders, TgaPixelsFollowTheEighteenByteHeader)
{
    const std::vector<uint8_t> file = {
        0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 32, 8,   // 2 x 1, 32 bits
        1, 2, 3, 4, 5, 6, 7, 8,                                  // blue, green, red, alpha
    };
    // The key is switched on here, yet the alphas 4 and 8 must come back as stored, because a
    // 32-bit picture keeps its own.
    const ImageReadResult result = ReadTextureTGA(Span(file), Magenta());
    ASSERT_TRUE(result.image.has_value());
    EXPECT_EQ(result.image->pixels, (std::vector<uint8_t>{3, 2, 1, 4, 7, 6, 5, 8}));
}

TEST(TextureReaders, ColourKeyClearsMatchingPixelsOf24BitPicturesOnly)
{
    TestPicture picture = GradientPicture(3, 2);
    // The alpha of 77 exists only in the 32-bit files, where it must survive although the colour
    // equals the key. In the 24-bit files the same pixel becomes 0.
    picture.pixels[1] = Rgba{255, 0, 255, 77};
    picture.pixels[4] = Rgba{255, 0, 254, 77};  // one step off the key: stays opaque
    const auto keyed = [](Rgba c) -> uint8_t { return c.r == 255 && c.g == 0 && c.b == 255 ? 0 : 255; };
    for (const FormatCase& format : FORMATS) {
        SCOPED_TRACE(format.name);
        const std::vector<uint8_t> file = format.make(picture);
        const ImageReadResult result = format.read(Span(file), Magenta());
        ASSERT_TRUE(result.image.has_value());
        // One branch is wrapped in std::function because a plain function and a lambda have no
        // common type for the conditional operator.
        ExpectPixels(*result.image, picture, format.keepsAlpha ? std::function<uint8_t(Rgba)>(OwnAlpha) : keyed);
        // Holds for both kinds: the 24-bit pictures have the cleared pixel, the 32-bit ones their
        // stored alphas.
        EXPECT_FALSE(IsOpaque(*result.image));
    }
}

// A component is cut to a whole number first and then multiplied by 255. So 0.5 and 0.999 both
// give 0, 1 gives 255, and 2 gives 510, of which the low byte is 510 - 256 = 254. The key's bytes
// are filled in even when a negative alpha switches it off.
TEST(TextureReaders, ColourKeyBytesTruncateEachComponentBeforeScaling)
{
    struct Case
    {
        float r, g, b, a;
        bool enabled;
        uint8_t kr, kg, kb;
    };
    const Case cases[] = {
        {1, 0, 1, 1, true, 255, 0, 255},
        {0.999f, 0.5f, 1, 1, true, 0, 0, 255},  // only exactly 1.0 keys 255
        {2, 0, 0, 0, true, 254, 0, 0},          // 510 cut to its low 8 bits
        {1, 1, 1, -1, false, 255, 255, 255},    // negative alpha: no key
        {1e30f, -1e30f, 0, 1, true, 0, 0, 0},   // absurd components key nothing odd
    };
    for (const Case& c : cases) {
        CColor color;
        color.SetRGBA(c.r, c.g, c.b, c.a);
        const ColorKey key = ColorKey::From(color);
        EXPECT_EQ(key.enabled, c.enabled);
        EXPECT_EQ(key.r, c.kr);
        EXPECT_EQ(key.g, c.kg);
        EXPECT_EQ(key.b, c.kb);
    }
}

namespace {

// Four pixels of three bytes make 12, so the rows have no padding. Cutting one byte off the end
// therefore removes pixel data and not just filler.
std::vector<uint8_t> Bmp24()
{
    return MakeBmp(GradientPicture(4, 4), 24);
}

std::vector<uint8_t> Tga24()
{
    return MakeTga(GradientPicture(4, 4), 24);
}

// Takes the file by value, so calls can be nested to change several fields. The value is written
// in n bytes, lowest first, and n has to match the width of the field.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t offset, uint32_t value, int n)
{
    PutLE(bytes, offset, value, n);
    return bytes;
}

// keep is meant to be smaller than the file; a larger value would add zero bytes instead.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t keep)
{
    bytes.resize(keep);
    return bytes;
}

// bmp chooses the reader, since the same message can come from either one.
struct RejectCase
{
    const char* name;
    std::vector<uint8_t> file;
    bool bmp;
    std::string message;
};

} // namespace

// BMP offsets: width 18, height 22, bits 28, compression 30 (short header: width 18, height 20,
// bits 24). TGA offsets: image type 2, width 12, height 14, depth 16.
TEST(TextureReaders, RejectBadFilesWithTheirMessage)
{
    // The size limits are tested at their edges. 16385 is refused for its size, whereas 16384 by
    // 16384 passes that check and fails only because the rows are absent. A negative BMP height
    // means top-down rows, so -16385 is over the limit too, and INT_MIN is special because its
    // positive counterpart does not fit in an int. An image id of 255 bytes would put the TGA rows
    // at byte 18 + 255 = 273, past the end of this small file.
    const std::vector<RejectCase> cases = {
        {"empty file", {}, true, NOT_A_BMP},
        {"no BM signature", Patched(Bmp24(), 0, 'X', 1), true, NOT_A_BMP},
        {"short header 16 bits", MakeBmp(GradientPicture(2, 2), 16, {12}), true, NOT_24_OR_32_BMP},
        {"long header 16 bits", MakeBmp(GradientPicture(2, 2), 16), true, NOT_UNCOMPRESSED},
        {"long header compressed", Patched(Bmp24(), 30, 1, 4), true, NOT_UNCOMPRESSED},
        {"V5 bit fields", MakeBmp(GradientPicture(2, 2), 32, {124, false, 3}), true, NOT_UNCOMPRESSED},
        {"48 bits", Patched(Bmp24(), 28, 48, 2), true, " ..ERROR: a 48-bit picture; only 24 and 32 bits are read\n"},
        {"tga run-length type", Patched(Tga24(), 2, 10, 1), false, "RLE encoding not supported" + NOT_TYPE_2},
        {"tga colour-mapped type", Patched(Tga24(), 2, 1, 1), false, NOT_TYPE_2},
        {"tga no image", Patched(Tga24(), 2, 0, 1), false, NOT_TYPE_2},
        {"tga 16 bits", Patched(Tga24(), 16, 16, 1), false, NOT_UNCOMPRESSED},
        {"bmp width 0", Patched(Bmp24(), 18, 0, 4), true, BAD_SIZE},
        {"bmp width negative", Patched(Bmp24(), 18, uint32_t(-4), 4), true, BAD_SIZE},
        {"bmp width 16385", Patched(Bmp24(), 18, 16385, 4), true, BAD_SIZE},
        {"bmp height 0", Patched(Bmp24(), 22, 0, 4), true, BAD_SIZE},
        {"bmp height -16385", Patched(Bmp24(), 22, uint32_t(-16385), 4), true, BAD_SIZE},
        {"bmp height most negative", Patched(Bmp24(), 22, uint32_t(INT_MIN), 4), true, BAD_SIZE},
        {"bmp width and height 65535 short header", Patched(Patched(MakeBmp(GradientPicture(2, 2), 24, {12}), 18,
                                                                    65535, 2), 20, 65535, 2),
         true, BAD_SIZE},
        {"tga width 0", Patched(Tga24(), 12, 0, 2), false, BAD_SIZE},
        {"tga height 20000", Patched(Tga24(), 14, 20000, 2), false, BAD_SIZE},
        {"bmp header cut", Cut(Bmp24(), 30), true, TRUNCATED},
        {"bmp last row cut by one byte", Cut(Bmp24(), Bmp24().size() - 1), true, TRUNCATED},
        {"bmp largest size, no rows", Patched(Patched(Cut(Bmp24(), 54), 18, 16384, 4), 22, 16384, 4), true,
         TRUNCATED},
        {"tga header cut", Cut(Tga24(), 10), false, TRUNCATED},
        {"tga last row cut by one byte", Cut(Tga24(), Tga24().size() - 1), false, TRUNCATED},
        {"tga image id past the end", Patched(Tga24(), 0, 255, 1), false, TRUNCATED},
    };
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageReadResult result = c.bmp ? ReadTextureBMP(Span(c.file), NoKey()) : ReadTextureTGA(Span(c.file), NoKey());
        EXPECT_FALSE(result.image.has_value());
        EXPECT_EQ(result.message, c.message);
    }
}

// The font reader takes no key: pure black is its transparent colour. The pixels (1, 1, 1) and (0,
// 0, 1) show that the match is exact and looks at all three components. The alpha of 99 is not
// stored at 24 bits and must not appear.
TEST(FontReader, BlackIsTransparentAndEveryOtherColourOpaque)
{
    TestPicture picture = GradientPicture(3, 2);
    picture.pixels[0] = Rgba{0, 0, 0, 99};
    picture.pixels[1] = Rgba{1, 1, 1, 99};
    picture.pixels[2] = Rgba{0, 0, 1, 99};
    for (int infoSize : {12, 40}) {
        // The file is a temporary that is gone after this statement, so the image has to own its
        // pixels.
        const std::optional<RgbaImage> image = ReadFontBMP(Span(MakeBmp(picture, 24, {infoSize})));
        ASSERT_TRUE(image.has_value());
        ExpectPixels(*image, picture, [](Rgba c) -> uint8_t { return c.r == 0 && c.g == 0 && c.b == 0 ? 0 : 255; });
    }
}

// Unlike ReadTextureBMP, which refuses 48 bits, this reader accepts that depth and takes four
// bytes per pixel. Alpha comes from the file here, not from the test for black.
TEST(FontReader, DeeperLongHeaderPicturesAreReadAs32BitRows)
{
    const TestPicture picture = GradientPicture(3, 2);
    for (int bits : {32, 48}) {
        SCOPED_TRACE(bits);
        const std::optional<RgbaImage> image = ReadFontBMP(Span(MakeBmp(picture, bits)));
        ASSERT_TRUE(image.has_value());
        ExpectPixels(*image, picture, OwnAlpha);
    }
}

// The reason is handed back through an optional pointer, so every file is read twice, with and
// without it, and must be refused both times.
TEST(FontReader, RejectsWhatTheFontCannotUseAndSaysWhy)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> file;
        std::string problem;
    };
    const std::string endsEarly = "the file ends before its pixel rows";
    const std::string badSize = "width and height must be 1 to 16384 pixels";
    const Case cases[] = {
        {"empty", {}, "not a BMP picture (it does not start with BM)"},
        {"no signature", Patched(Bmp24(), 1, 'N', 1), "not a BMP picture (it does not start with BM)"},
        {"header cut", Cut(Bmp24(), 20), endsEarly},
        {"short header 32 bits", MakeBmp(GradientPicture(2, 2), 32, {12}),
         "a 32-bit picture; only 24 and 32 bits are read"},
        {"long header 16 bits", MakeBmp(GradientPicture(2, 2), 16), "a 16-bit picture; only 24 and 32 bits are read"},
        {"compressed", Patched(Bmp24(), 30, 2, 4), "a compressed picture; only uncompressed ones are read"},
        {"width 0", Patched(Bmp24(), 18, 0, 4), badSize},
        {"height above the limit", Patched(Bmp24(), 22, 16385, 4), badSize},
        {"rows cut", Cut(Bmp24(), Bmp24().size() - 2), endsEarly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so a reason left from the case before cannot satisfy the
        // comparison.
        std::string problem;
        EXPECT_FALSE(ReadFontBMP(Span(c.file), &problem).has_value());
        EXPECT_EQ(problem, c.problem);
        EXPECT_FALSE(ReadFontBMP(Span(c.file)).has_value()) << "without a place for the reason";
    }
}
