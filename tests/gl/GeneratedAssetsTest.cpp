// The generated pictures through the engine's own loaders in a real GL context, and the
// generated font drawing readable text: every glyph where the pen put it, none touching the next.
#include "Font.h"
#include "GLWindow.h"
#include "GeneratedAssets.h"
#include "Texture.h"
#include "TestSupport.h"
#include <GL/gl.h>
#include <algorithm>

namespace {

class GeneratedAssets : public GLTest
{
protected:
    ScopedWorkingDir inData{GeneratedDataDir()};
};

// Which columns of the band of rows [y0, y1) hold bright pixels, from x = 0 to `width`.
std::vector<bool> InkColumns(int width, int y0, int y1)
{
    std::vector<uint8_t> rgba(size_t(width) * (y1 - y0) * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, y0, width, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<bool> ink(size_t(width), false);
    for (int y = 0; y < y1 - y0; y++)
        for (int x = 0; x < width; x++)
            if (rgba[(size_t(y) * width + x) * 4 + 1] > 96) ink[size_t(x)] = true;
    return ink;
}

// Ink pattern of one glyph: its bright pixels within its own quad.
std::vector<uint8_t> GlyphPixels(int x, int y, int size)
{
    const int w = size * 7 / 10, h = size * 8 / 10;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> ink;
    for (size_t k = 1; k < rgba.size(); k += 4) ink.push_back(rgba[k] > 96);
    return ink;
}

} // namespace

TEST_F(GeneratedAssets, EveryPictureLoadsThroughCTexture)
{
    for (const std::string& name : GeneratedPictures()) {
        CTexture texture;
        StdoutCapture capture;
        EXPECT_TRUE(texture.Load("images/" + name, 1)) << name;
        EXPECT_EQ(capture.Take(), "loading.. images/" + name + "..ok\n");
        EXPECT_NE(texture.GetId(), 0u) << name;
        EXPECT_GT(texture.GetWidth(), 0) << name;
    }
}

TEST_F(GeneratedAssets, FontDrawsTheGameTextsReadably)
{
    CFont font;
    {
        StdoutCapture capture;
        ASSERT_TRUE(font.Load());
        EXPECT_EQ(capture.Take(), "loading images/font.bmp..ok\n");
    }
    font.SetColor(CColor::White());
    struct Case
    {
        const char* text;
        int size;
    };
    // The HUD's ammunition table (18), weapon slots (20), LEVEL line and hints (32), pause (48).
    const Case cases[] = {{"200 50", 18}, {"23", 20}, {"LEVEL 2", 32}, {"FIND YELLOW KEY TO OPEN DOOR", 32},
                          {"PRESS E TO OPEN", 32}, {"GAME PAUSED", 48}, {"0123456789", 40}};
    const int x0 = 10, y0 = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        glClear(GL_COLOR_BUFFER_BIT);
        font.SetSize(c.size);
        font.DrawText(x0, y0, c.text);
        const std::vector<bool> ink = InkColumns(900, y0 - 2, y0 + c.size);
        const std::string text = c.text;
        const float advance = c.size * 0.5f, centre = c.size * 0.35f;  // glyphs sit centred in their quads
        for (size_t i = 0; i < text.size(); i++) {
            if (text[i] == ' ') continue;
            // Ink near the glyph's centre, and a clear column before the next glyph's centre.
            const int mid = int(x0 + i * advance + centre);
            EXPECT_TRUE(std::any_of(ink.begin() + mid - 3, ink.begin() + mid + 4, [](bool b) { return b; }))
                << "no ink for " << text[i];
            if (i + 1 < text.size() && text[i + 1] != ' ') {
                const int next = int(x0 + (i + 1) * advance + centre);
                EXPECT_TRUE(std::any_of(ink.begin() + mid, ink.begin() + next, [](bool b) { return !b; }))
                    << text[i] << " touches " << text[i + 1];
            }
        }
        // Nothing spills before the first quad or past the last one.
        const int end = int(x0 + (text.size() - 1) * advance + c.size * 0.7f) + 1;
        EXPECT_FALSE(std::any_of(ink.begin(), ink.begin() + x0, [](bool b) { return b; }));
        EXPECT_FALSE(std::any_of(ink.begin() + end, ink.end(), [](bool b) { return b; }));
    }
}

TEST_F(GeneratedAssets, SameLettersDrawAlikeAndDifferentLettersDiffer)
{
    CFont font;
    ASSERT_TRUE(font.Load());
    font.SetColor(CColor::White());
    font.DrawText(100, 300, "LEVEL");  // size 32: glyphs every 16 pixels
    const auto glyph = [](int i) { return GlyphPixels(100 + 16 * i, 300, 32); };
    // Neighbours overlap the quads, so compare the middle of each glyph only.
    const auto middle = [](std::vector<uint8_t> g) {
        std::vector<uint8_t> m;
        for (size_t k = 0; k < g.size(); k++)
            if (k % 22 >= 6 && k % 22 < 17) m.push_back(g[k]);
        return m;
    };
    EXPECT_EQ(middle(glyph(0)), middle(glyph(4)));  // L
    EXPECT_EQ(middle(glyph(1)), middle(glyph(3)));  // E
    EXPECT_NE(middle(glyph(0)), middle(glyph(1)));  // L, E
    EXPECT_NE(middle(glyph(1)), middle(glyph(2)));  // E, V
}
