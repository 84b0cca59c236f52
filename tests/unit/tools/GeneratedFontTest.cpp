// The generated font picture, read through the font reader: white glyphs whose alpha is their
// coverage, each inside the part of its cell that text drawing samples (the middle 70% of the
// width, 80% of the height) and narrow enough for the pen's advance of half a cell's width.
#include "GeneratedAssets.h"
#include "ImageReaders.h"
#include <gtest/gtest.h>

namespace {

struct Ink
{
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;  // cell pixels, top row 0
    int pixels = 0;
    bool Any() const { return pixels > 0; }
};

class GeneratedFont : public ::testing::Test
{
protected:
    RgbaImage font;
    int cell = 0;

    void SetUp() override
    {
        std::vector<uint8_t> bytes;
        ASSERT_EQ(ReadWholeFile(GeneratedDataDir() + "/images/font.bmp", bytes), FileRead::Ok);
        const std::optional<RgbaImage> image = ReadFontBMP(ByteSpan{bytes.data(), bytes.size()});
        ASSERT_TRUE(image);
        font = *image;
        ASSERT_EQ(font.width, font.height);
        ASSERT_EQ(font.width % 16, 0);
        cell = font.width / 16;
    }

    // Alpha of pixel (x, y) of the cell of `code`, y counted from the cell's top.
    const uint8_t* CellPixel(int code, int x, int y) const
    {
        const int px = (code % 16) * cell + x, pyFromTop = (code / 16) * cell + y;
        return &font.pixels[(size_t(font.height - 1 - pyFromTop) * font.width + px) * 4];
    }

    Ink InkOf(int code) const
    {
        Ink ink;
        for (int y = 0; y < cell; y++)
            for (int x = 0; x < cell; x++)
                if (CellPixel(code, x, y)[3] > 40) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                    ink.pixels++;
                }
        return ink;
    }
};

} // namespace

TEST_F(GeneratedFont, PrintableCharactersHaveGlyphsInsideTheSampledBox)
{
    const float boxLeft = 0.15f * cell, boxRight = 0.85f * cell, boxTop = 0.1f * cell, boxBottom = 0.9f * cell;
    for (int code = 33; code < 127; code++) {
        SCOPED_TRACE(std::string("character ") + char(code));
        const Ink ink = InkOf(code);
        ASSERT_TRUE(ink.Any());
        // Pixel centres inside the box: those are the pixels the drawn quad shows.
        EXPECT_GE(ink.left + 0.5f, boxLeft);
        EXPECT_LE(ink.right + 0.5f, boxRight);
        EXPECT_GE(ink.top + 0.5f, boxTop);
        EXPECT_LE(ink.bottom + 0.5f, boxBottom);
        // Drawn 0.7 x size wide with an advance of 0.5 x size, a glyph wider than half a cell
        // would touch its neighbour; it is also centred, so the gap is shared evenly.
        EXPECT_LT(ink.right - ink.left + 1, cell / 2);
        EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, cell / 2.0, 1.5);
    }
}

TEST_F(GeneratedFont, OtherCellsAreEmptyAndInkIsWhite)
{
    for (int code : {0, 10, 31, 32, 127, 128, 200, 255}) EXPECT_FALSE(InkOf(code).Any()) << code;
    for (size_t k = 0; k < font.pixels.size(); k += 4) {
        // White everywhere, so the text colour tints glyphs fully and edges show no dark fringe.
        ASSERT_EQ(font.pixels[k], 255);
        ASSERT_EQ(font.pixels[k + 1], 255);
        ASSERT_EQ(font.pixels[k + 2], 255);
    }
}

TEST_F(GeneratedFont, CapitalsShareOneBaselineAndHeight)
{
    const Ink reference = InkOf('H');
    for (int code = 'A'; code <= 'Z'; code++) {
        const Ink ink = InkOf(code);
        if (code == 'Q' || code == 'J') continue;  // their tails reach below the line
        EXPECT_NEAR(ink.bottom, reference.bottom, 1) << char(code);
        EXPECT_NEAR(ink.top, reference.top, 1) << char(code);
    }
    for (int code = '0'; code <= '9'; code++) EXPECT_NEAR(InkOf(code).bottom, reference.bottom, 1) << char(code);
}
