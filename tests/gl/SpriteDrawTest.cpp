/*
 * Draws sprites and a health bar through GL and reads single pixels back to check place, size,
 * rotation, tint, strip frame and outlines. Sprite pictures are written to a temporary folder and
 * loaded from there with the load's printing captured; the object is then drawn at a known centre,
 * and probes just inside and outside its expected edges tell where it landed. Pixel rows grow
 * upward.
 */
#include "HealthBar.h"
#include "PictureFiles.h"
#include "Sprite.h"
#include "TestSupport.h"
#include <GL/gl.h>

namespace {

class SpriteDrawTest : public GLTest
{
protected:
    TempDir dir;
    // Declared after dir because it needs that folder's path when it is built; it is also
    // destroyed first, while dir still exists.
    ScopedWorkingDir inDir{dir.Path()};

    // CSprite::Load looks for the name under images/, so the picture has to be written there
    // before the load.
    void LoadQuiet(CSprite& sprite, const std::string& name, const TestPicture& picture, int frames = 1)
    {
        dir.Write("images/" + name, MakeBmp(picture, 24));
        StdoutCapture quiet;
        CColor noKey;
        noKey.SetRGBA(0, 0, 0, -1);
        sprite.Load(name, noKey, frames);
    }

    static GLint FrontPolygonMode()
    {
        // GL returns the front and the back mode together, so the query needs room for two values
        // although one is used.
        GLint modes[2];
        glGetIntegerv(GL_POLYGON_MODE, modes);
        return modes[0];
    }
};

} // namespace

TEST_F(SpriteDrawTest, TexturedSpriteIsCentredAndTurnsWithItsRotation)
{
    CSprite sprite;
    LoadQuiet(sprite, "halves.bmp", BandedPicture(40, 20, {RED, BLUE}));
    EXPECT_EQ(sprite.width, 40);
    EXPECT_EQ(sprite.height, 20);
    EXPECT_EQ(sprite.color.g, 1);
    sprite.SetPosition(200, 150);
    sprite.Draw(renderer());
    // Centred on (200, 150), 40 by 20 pixels cover columns 180 to 219 and rows 140 to 159. The
    // first two probes lie one pixel inside opposite corners, the other two just beyond the right
    // and top edges.
    EXPECT_TRUE(PixelIs(181, 141, RED));
    EXPECT_TRUE(PixelIs(218, 158, BLUE));
    EXPECT_TRUE(PixelIs(221, 150, BLACK));
    EXPECT_TRUE(PixelIs(200, 161, BLACK));

    // A quarter turn counter-clockwise puts the right half on top.
    glClear(GL_COLOR_BUFFER_BIT);
    sprite.rotation = 90;
    sprite.Draw(renderer());
    // Turned, the sprite covers columns 190 to 209 and rows 130 to 169: rows 168 and 132 were out
    // of its reach before, and column 215 is now empty.
    EXPECT_TRUE(PixelIs(200, 168, BLUE));
    EXPECT_TRUE(PixelIs(200, 132, RED));
    EXPECT_TRUE(PixelIs(215, 150, BLACK));

    // The tint multiplies the picture.
    glClear(GL_COLOR_BUFFER_BIT);
    sprite.rotation = 0;
    sprite.SetColor(CColor(255, 255, 0));
    sprite.Draw(renderer());
    // Yellow has no blue part, so the red half stays red and the blue half turns black.
    EXPECT_TRUE(PixelIs(190, 150, RED));
    EXPECT_TRUE(PixelIs(210, 150, BLACK));
}

TEST_F(SpriteDrawTest, StripFrameShowsItsPartOfThePicture)
{
    CSprite sprite;
    LoadQuiet(sprite, "strip.bmp", BandedPicture(256, 64, {RED, GREEN, BLUE, YELLOW}), 4);
    EXPECT_EQ(sprite.frameCount, 4);
    EXPECT_EQ(sprite.width, 64);
    sprite.SetPosition(300, 300);
    // Frames count from 1 and the fraction is dropped: 2.99 still shows the second band.
    const std::pair<float, Rgba> cases[] = {{1, RED}, {2.99f, GREEN}, {3, BLUE}, {4.9f, YELLOW}};
    for (const auto& [frame, color] : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        sprite.frame = frame;
        sprite.Draw(renderer());
        // A frame is 256 / 4 = 64 pixels wide and covers 268 to 331 both ways, so these corners
        // would show a neighbouring band leaking in.
        EXPECT_TRUE(PixelIs(270, 270, color)) << frame;
        EXPECT_TRUE(PixelIs(329, 329, color)) << frame;
    }
}

TEST_F(SpriteDrawTest, MissingPictureDrawsThePlaceholder)
{
    CSprite sprite;
    StdoutCapture capture;
    sprite.Load("nothing.bmp");
    EXPECT_EQ(capture.Take(),
              "loading.. images/nothing.bmp ..ERROR: Can't open image file: no such file (No such file or directory)\n");
    EXPECT_EQ(sprite.color.r, 1);  // the tint is white after any load
    EXPECT_EQ(sprite.color.b, 1);
    sprite.SetPosition(400, 300);
    sprite.Draw(renderer());
    const Pixel edge = ReadPixel(390, 304);
    EXPECT_GT(edge.g, 100);
    EXPECT_LT(edge.r, 60);
    const Pixel cross = ReadPixel(400, 300);
    EXPECT_GT(cross.r, 100);
    EXPECT_LT(cross.g, 60);
    EXPECT_TRUE(PixelIs(404, 300, BLACK));  // hollow between the diagonals
    EXPECT_TRUE(PixelIs(414, 300, BLACK));
    // The polygon mode is GL state that outlives the draw; left at lines, it would turn later
    // quads into outlines.
    EXPECT_EQ(FrontPolygonMode(), GL_FILL);
}

TEST_F(SpriteDrawTest, HitBoxOutlineFollowsHitScaleWhenBoxesAreShown)
{
    CSprite sprite;
    LoadQuiet(sprite, "green.bmp", SolidPicture(40, 40, GREEN));
    sprite.SetPosition(100, 100);
    sprite.hitScale = 0.5f;
    renderer()->showBoxes = true;
    sprite.Draw(renderer());
    renderer()->showBoxes = false;
    // Half of 40 is 20, so the outline spans 90 to 110 and its right side runs through column 110.
    // Columns 100 and 115, inside and outside it, must keep the picture's green.
    const Pixel outline = ReadPixel(110, 100);
    EXPECT_GT(outline.r, 100);
    EXPECT_TRUE(PixelIs(100, 100, GREEN));
    EXPECT_TRUE(PixelIs(115, 100, GREEN));
    EXPECT_EQ(FrontPolygonMode(), GL_FILL);
}

TEST_F(SpriteDrawTest, HealthBarFillsFromTheLeftAndClampsHealth)
{
    CHealthBar bar;
    EXPECT_EQ(bar.health, 100);
    EXPECT_EQ(bar.color.g, 1);
    EXPECT_EQ(bar.color.r, 0);
    bar.borderColor = CColor::White();
    bar.SetSize(130, 20);
    bar.SetPosition(300, 300);
    struct Case
    {
        int health;
        int stored;
        int firstRed;  // first column of the background after the fill
    };
    // The background spans columns 235..364, the border one more on each side.
    const Case cases[] = {{50, 50, 300}, {-20, 0, 235}, {250, 100, 365}, {0, 0, 235}, {100, 100, 365}};
    // The fill takes 130 * health / 100 columns from 235 on: health 50 gives 65, so red starts at
    // 300. -20 is stored as 0 and 250 as 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        glClear(GL_COLOR_BUFFER_BIT);
        bar.SetHealth(c.health);
        bar.Draw(renderer());
        EXPECT_EQ(bar.GetHealth(), c.stored);
        EXPECT_TRUE(PixelIs(234, 300, WHITE));
        EXPECT_TRUE(PixelIs(365, 300, WHITE));
        EXPECT_TRUE(PixelIs(300, 289, WHITE));
        EXPECT_TRUE(PixelIs(300, 310, WHITE));
        EXPECT_TRUE(PixelIs(233, 300, BLACK));
        EXPECT_TRUE(PixelIs(300, 311, BLACK));
        // At zero health there is no green column to probe, since column 234 is already border; at
        // full health the same holds for red and column 365.
        if (c.firstRed > 235) {
            EXPECT_TRUE(PixelIs(c.firstRed - 1, 300, GREEN));
            EXPECT_TRUE(PixelIs(235, 290, GREEN));
        }
        if (c.firstRed < 365) {
            EXPECT_TRUE(PixelIs(c.firstRed, 300, RED));
            EXPECT_TRUE(PixelIs(364, 309, RED));
        }
    }
}
