// The picture frame: where the 900 x 700 picture stands in what the window shows, and the
// window's points mapped back to the picture's.
#include "FrameGrab.h"
#include "PictureFrame.h"
#include <gtest/gtest.h>

// The smaller of the two scales wins, and the rest is split into bars. For 1024 x 768 the height
// decides: 768 / 700 * 900 = 987.4, so the width is 987, and (1024 - 987) / 2 = 18.5 gives a left
// bar of 18. The width is rounded to the nearest pixel (1388.6 becomes 1389), the bar is cut down.
TEST(PictureFrame, FitsThePictureAsLargeAsItGoesCentredWithItsProportions)
{
    struct Case
    {
        const char* name;
        int shownWidth, shownHeight;
        PixelRect expected;
    };
    const Case cases[] = {
        {"its own size", 900, 700, {0, 0, 900, 700}},
        {"a 1024 x 768 screen: bars left and right", 1024, 768, {18, 0, 987, 768}},
        {"a wide screen", 1920, 1080, {265, 0, 1389, 1080}},
        {"a tall screen: bars above and below", 900, 1000, {0, 150, 900, 700}},
        {"a screen smaller than the picture", 800, 600, {14, 0, 771, 600}},
        {"twice its size", 1800, 1400, {0, 0, 1800, 1400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPictureFrame frame;
        frame.Fit(900, 700, c.shownWidth, c.shownHeight);
        EXPECT_EQ(frame.Shown().x, c.expected.x);
        EXPECT_EQ(frame.Shown().y, c.expected.y);
        EXPECT_EQ(frame.Shown().width, c.expected.width);
        EXPECT_EQ(frame.Shown().height, c.expected.height);
    }
}

TEST(PictureFrame, MapsWindowPointsToThePicturePointsUnderThem)
{
    struct Case
    {
        const char* name;
        int shownWidth, shownHeight;
        int x, y;
        int pictureX, pictureY;
    };
    // The expected points fit mapping the middle of a window pixel. For 800 x 600, (400 - 14 +
    // 0.5) * 900 / 771 = 451.2 gives 451, where the pixel's left edge would give 450. Points on a
    // bar are clamped to 0 or to 899, the last column.
    const Case cases[] = {
        {"its own size: unchanged", 900, 700, 123, 456, 123, 456},
        {"1024 x 768: the picture's top left", 1024, 768, 18, 0, 0, 0},
        {"1024 x 768: the picture's bottom right", 1024, 768, 1004, 767, 899, 699},
        {"1024 x 768: the middle", 1024, 768, 512, 384, 450, 350},
        {"1024 x 768: the left bar goes to the left edge", 1024, 768, 3, 100, 0, 91},
        {"1024 x 768: the right bar goes to the right edge", 1024, 768, 1020, 100, 899, 91},
        {"a tall screen: the bar above goes to the top edge", 900, 1000, 450, 20, 450, 0},
        {"twice its size", 1800, 1400, 921, 471, 460, 235},
        {"a smaller screen", 800, 600, 400, 300, 451, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPictureFrame frame;
        frame.Fit(900, 700, c.shownWidth, c.shownHeight);
        // ToPicture overwrites its arguments, so it works on copies of the case's point.
        int x = c.x, y = c.y;
        frame.ToPicture(x, y);
        EXPECT_EQ(x, c.pictureX);
        EXPECT_EQ(y, c.pictureY);
    }
}

TEST(PictureFrame, BeforeItIsFittedEveryPointStaysAsItIs)
{
    const CPictureFrame frame;
    // The point lies outside 900 x 700 on purpose: without a fit there must be no clamping either.
    int x = 1000, y = 2000, dx = -7, dy = 9;
    frame.ToPicture(x, y);
    frame.ToPictureMotion(dx, dy);
    EXPECT_EQ(x, 1000);
    EXPECT_EQ(y, 2000);
    EXPECT_EQ(dx, -7);
    EXPECT_EQ(dy, 9);
    const PixelRect r = frame.ToShown(PixelRect{0, 100, 900, 600});
    EXPECT_EQ(r.y, 100);
    EXPECT_EQ(r.height, 600);
}

TEST(PictureFrame, PartsOfThePictureAndMotionsScaleWithIt)
{
    CPictureFrame frame;
    frame.Fit(900, 700, 1800, 1400);
    const PixelRect above = frame.ToShown(PixelRect{0, 100, 900, 600});
    EXPECT_EQ(above.x, 0);
    EXPECT_EQ(above.y, 200);
    EXPECT_EQ(above.width, 1800);
    EXPECT_EQ(above.height, 1200);
    // A second Fit replaces the first completely; nothing of the doubled size may remain.
    frame.Fit(900, 700, 1024, 768);
    const PixelRect bars = frame.ToShown(PixelRect{0, 0, 900, 700});
    EXPECT_EQ(bars.x, 18);
    EXPECT_EQ(bars.width, 987);
    int dx = 10, dy = -20;
    // A motion is a difference, so it is scaled but neither shifted by the bar nor clamped: 10 *
    // 900 / 987 = 9.1 and -20 * 700 / 768 = -18.2.
    frame.ToPictureMotion(dx, dy);
    EXPECT_EQ(dx, 9);
    EXPECT_EQ(dy, -18);
}

TEST(PictureFrame, AScreenshotOfAScaledPictureComesBackAtItsOwnSize)
{
    // 4 x 2 pixels, each a colour of its own, shown twice as large.
    RgbImage small;
    small.width = 4;
    small.height = 2;
    // The first byte of each pixel is its index, which lets the checks below name the source pixel
    // from one byte.
    for (int i = 0; i < 8; i++) small.pixels.insert(small.pixels.end(), {uint8_t(i), uint8_t(10 * i), uint8_t(255 - i)});
    const RgbImage large = Resized(small, 8, 4);
    ASSERT_EQ(large.pixels.size(), 8u * 4 * 3);
    // Row 1, column 3 of the large image halves to row 0, column 1, which is pixel 1. The factor 3
    // steps over whole pixels of three bytes.
    EXPECT_EQ(large.pixels[(1 * 8 + 3) * 3], 1) << "the second pixel of the first row, doubled";
    EXPECT_EQ(large.pixels[(2 * 8 + 6) * 3], 7) << "the last pixel of the second row";
    // Shrinking must pick one pixel from each 2 x 2 block without mixing in neighbours, or the
    // bytes would not match exactly.
    const RgbImage back = Resized(large, 4, 2);
    EXPECT_EQ(back.pixels, small.pixels);
    EXPECT_EQ(Resized(small, 4, 2).pixels, small.pixels);
}
