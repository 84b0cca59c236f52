// Reading the frame back for a screenshot: the whole window, the top row first, every pixel the
// one the back buffer holds at the mirrored row.
#include "FrameGrab.h"
#include "GLWindow.h"
#include <GL/gl.h>
#include <array>

namespace {

// Red along the top edge, green in the lower right corner, the cleared colour elsewhere.
void DrawMarks()
{
    UseCentredOrtho();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glColor3ub(255, 0, 0);
    glRectf(-450, 300, 450, 350);
    glColor3ub(0, 255, 0);
    glRectf(350, -350, 450, -250);
}

std::array<uint8_t, 3> At(const RgbImage& frame, int x, int row)
{
    const size_t at = (static_cast<size_t>(row) * frame.width + x) * 3;
    return {frame.pixels[at], frame.pixels[at + 1], frame.pixels[at + 2]};
}

} // namespace

TEST_F(GLTest, ReadFrameHandsTheTopRowFirst)
{
    DrawMarks();
    const int w = app().width, h = app().height;
    const RgbImage frame = ReadFrame(w, h);
    ASSERT_EQ(frame.width, w);
    ASSERT_EQ(frame.height, h);
    ASSERT_EQ(frame.pixels.size(), static_cast<size_t>(w) * h * 3);
    EXPECT_EQ(At(frame, w / 2, 0), (std::array<uint8_t, 3>{255, 0, 0})) << "the top edge is red";
    EXPECT_EQ(At(frame, w - 1, h - 1), (std::array<uint8_t, 3>{0, 255, 0})) << "the lower right is green";
    for (int y = 0; y < h; y += 37)
        for (int x = 0; x < w; x += 53) {
            const Pixel p = ReadPixel(x, y);
            ASSERT_EQ(At(frame, x, h - 1 - y), (std::array<uint8_t, 3>{p.r, p.g, p.b})) << x << ", " << y;
        }
}
