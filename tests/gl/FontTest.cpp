#include "Font.h"
#include "PictureFiles.h"
#include "TestSupport.h"
#include <GL/gl.h>

namespace {

// A 256 x 256 font picture, black except the white cells of the characters in `lit`.
TestPicture FontPicture(const std::string& lit)
{
    TestPicture p = SolidPicture(256, 256, BLACK);
    for (unsigned char c : lit) {
        const int left = (c % 16) * 16, bottom = (15 - c / 16) * 16;
        for (int row = bottom; row < bottom + 16; ++row)
            for (int col = left; col < left + 16; ++col) p.pixels[size_t(row) * 256 + col] = WHITE;
    }
    return p;
}

class FontTest : public GLTest
{
protected:
    TempDir dir;
    ScopedWorkingDir inDir{dir.Path()};
    CFont font;

    void LoadFont(const std::string& lit)
    {
        dir.Write("images/font.bmp", MakeBmp(FontPicture(lit), 24));
        StdoutCapture capture;
        ASSERT_TRUE(font.Load());
        EXPECT_EQ(capture.Take(), "loading images/font.bmp..ok\n");
    }
};

} // namespace

TEST_F(FontTest, LoadLinesAndAFailedLoad)
{
    dir.Write("images/font16.bmp", MakeBmp(FontPicture("A"), 16));
    const std::pair<std::string, std::string> failures[] = {
        {"none.bmp", "loading images/none.bmp ..failed: no such file (No such file or directory)\n"
                     "Font must be a 24-bit or 32-bit bitmap file\n"},
        {"font16.bmp", "loading images/font16.bmp ..failed: a 16-bit picture; only 24 and 32 bits are read\n"
                       "Font must be a 24-bit or 32-bit bitmap file\n"},
    };
    for (const auto& [name, log] : failures) {
        StdoutCapture capture;
        EXPECT_FALSE(font.Load(name));
        EXPECT_EQ(capture.Take(), log);
        EXPECT_EQ(font.id, 0u);
    }
    LoadFont("A");
    EXPECT_EQ(font.width, 256);
    EXPECT_EQ(font.height, 256);
    EXPECT_NE(font.id, 0u);
}

TEST_F(FontTest, GlyphLandsAtItsCellAndAdvancesHalfTheSize)
{
    LoadFont("A");
    EXPECT_EQ(font.size, 32);
    EXPECT_EQ(font.color.r, 1);
    EXPECT_EQ(font.DrawChar(100, 100, 'A'), 116);
    // The glyph quad spans 0.7 x 0.8 of the size: 100..122.4 by 100..125.6, in the text colour.
    EXPECT_TRUE(PixelIs(100, 100, RED));
    EXPECT_TRUE(PixelIs(121, 124, RED));
    EXPECT_TRUE(PixelIs(122, 110, BLACK));
    EXPECT_TRUE(PixelIs(110, 126, BLACK));
    EXPECT_TRUE(PixelIs(99, 110, BLACK));

    // A black cell is transparent: "B" draws nothing but still advances.
    EXPECT_EQ(font.DrawChar(300, 100, 'B'), 316);
    EXPECT_TRUE(PixelIs(310, 110, BLACK));

    font.SetSize(18);
    font.SetColor(CColor::Blue());
    EXPECT_EQ(font.DrawChar(500, 100, 'A'), 509);
    EXPECT_TRUE(PixelIs(511, 113, BLUE));
    EXPECT_TRUE(PixelIs(513, 105, BLACK));  // 0.7 x 18 = 12.6
    for (const auto& [size, advance] : {std::pair{20, 10}, {48, 24}, {40, 20}, {33, 16}}) {
        font.SetSize(size);
        EXPECT_EQ(font.DrawChar(0, 0, 'B'), advance) << size;
    }
}

TEST_F(FontTest, TextSkipsHighBytesWithoutMovingThePen)
{
    LoadFont("A");
    font.DrawText(100, 100, "\xC1\xFF" "A");
    EXPECT_TRUE(PixelIs(105, 110, RED));
    EXPECT_TRUE(PixelIs(125, 110, BLACK));
    EXPECT_EQ(font.DrawChar(7, 0, char(0x80)), 7);

    glClear(GL_COLOR_BUFFER_BIT);
    font.DrawText(520, 300, "LEVEL" "A");  // the sixth cell starts at 520 + 5 x 16
    EXPECT_TRUE(PixelIs(601, 301, RED));
    EXPECT_TRUE(PixelIs(599, 301, BLACK));
}

TEST_F(FontTest, NumbersWithinOneMillionOnly)
{
    LoadFont("0123456789-");
    struct Case
    {
        int n;
        int characters;
    };
    const Case cases[] = {{1000000, 7}, {-1000000, 8}, {1000001, 0}, {-1000001, 0}, {0, 1}, {-42, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        glClear(GL_COLOR_BUFFER_BIT);
        font.DrawNumber(0, 100, c.n);
        // Character k covers 16k .. 16k + 22.4, overlapping the next cell up to 16(k + 1) + 6.4.
        for (int k = 0; k < 9; ++k) EXPECT_EQ(ReadPixel(16 * k + 10, 110).r > 128, k < c.characters) << k;
    }
}

TEST_F(FontTest, WithoutAPictureTextIsPlainQuadsInTheTextColour)
{
    EXPECT_EQ(font.DrawChar(50, 50, 'A'), 66);
    EXPECT_TRUE(PixelIs(60, 60, RED));
}
