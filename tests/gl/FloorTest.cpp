#include "Floor.h"
#include "PictureFiles.h"
#include "TestSupport.h"
#include <GL/gl.h>

namespace {

// Looks straight down on the floor, one world unit per pixel: world x = px - 450, z = 350 - py.
class FloorTest : public GLTest
{
protected:
    TempDir dir;
    ScopedWorkingDir inDir{dir.Path()};
    CFloor floor;

    void SetUp() override
    {
        GLTest::SetUp();
        UseCentredOrtho();
        glRotatef(90, 1, 0, 0);
    }

    void LoadBands()
    {
        dir.Write("images/floor.bmp", MakeBmp(BandedPicture(50, 50, {RED, BLUE}), 24));
        StdoutCapture capture;
        floor.LoadTexture("floor.bmp");
        EXPECT_EQ(capture.Take(), "loading.. images/floor.bmp..ok\n");
    }
};

} // namespace

TEST_F(FloorTest, WithoutATextureTheFloorIsDarkGreen)
{
    EXPECT_EQ(floor.color.g, 0.5f);
    floor.SetSize(200, 100);
    floor.SetTiling(true);
    floor.Draw(renderer(), false);
    EXPECT_TRUE(PixelIs(450, 350, Rgba{0, 128, 0, 255}));
    EXPECT_TRUE(PixelIs(351, 301, Rgba{0, 128, 0, 255}));
    EXPECT_TRUE(PixelIs(549, 399, Rgba{0, 128, 0, 255}));
    EXPECT_TRUE(PixelIs(348, 350, BLACK));
    EXPECT_TRUE(PixelIs(450, 402, BLACK));

    // A failed load still turns the colour white and leaves the floor untextured.
    CFloor failed;
    StdoutCapture capture;
    failed.LoadTexture("missing.bmp");
    EXPECT_EQ(capture.Take(),
              "loading.. images/missing.bmp ..ERROR: Can't open image file: no such file (No such file or directory)\n");
    EXPECT_EQ(failed.color.r, 1);
    EXPECT_EQ(failed.texture.id, 0u);
}

TEST_F(FloorTest, TextureStretchesOnceOrRepeatsAtItsPixelSize)
{
    LoadBands();
    EXPECT_EQ(floor.color.r, 1);
    floor.SetSize(200, 100);
    floor.SetPosition(0, 0);
    floor.Draw(renderer(), false);
    EXPECT_TRUE(PixelIs(375, 350, RED));
    EXPECT_TRUE(PixelIs(525, 350, BLUE));

    // Tiled: 200 / 50 = 4 copies along x, each 25 pixels red then 25 blue.
    glClear(GL_COLOR_BUFFER_BIT);
    floor.SetTiling(true);
    floor.Draw(renderer(), false);
    for (int tile = 0; tile < 4; ++tile) {
        EXPECT_TRUE(PixelIs(350 + 50 * tile + 12, 320, RED)) << tile;
        EXPECT_TRUE(PixelIs(350 + 50 * tile + 37, 380, BLUE)) << tile;
    }
}

TEST_F(FloorTest, DrawsAtItsOwnCentre)
{
    floor.SetSize(100, 100);
    floor.SetPosition(200, -100);  // x 150..250, z -150..-50: pixels 600..700 x 400..500
    floor.Draw(renderer(), false);
    EXPECT_TRUE(PixelIs(650, 450, Rgba{0, 128, 0, 255}));
    EXPECT_TRUE(PixelIs(450, 350, BLACK));
}

TEST_F(FloorTest, GridLinesEveryHundredUnitsFromTheLeftEdge)
{
    floor.SetSize(250, 100);
    floor.Draw(renderer(), true);
    // Lines fall on pixel borders: look at the 2 x 2 pixels around the border point.
    const auto greyAround = [](int px, int py) {
        int red = 0;
        for (int dx : {-1, 0})
            for (int dy : {-1, 0}) red = std::max(red, int(ReadPixel(px + dx, py + dy).r));
        return red > 60;
    };
    // Lines along z at x = -125, -25 and 75 (pixels 325, 425, 525); none at 175.
    EXPECT_TRUE(greyAround(425, 350));
    EXPECT_TRUE(greyAround(525, 350));
    EXPECT_FALSE(greyAround(475, 350));
    EXPECT_FALSE(greyAround(575, 350));
    EXPECT_FALSE(greyAround(625, 350));
    // Lines along x at z = -50 and 50 (rows 400 and 300).
    EXPECT_TRUE(greyAround(475, 400));
    EXPECT_TRUE(greyAround(475, 300));
    EXPECT_FALSE(greyAround(475, 250));
}
