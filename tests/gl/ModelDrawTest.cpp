/*
 * Draws box, OBJ and MD2 models in the test window and reads pixels back to see where and in which
 * colour they appear. The fixture's view maps one world unit to one pixel, so the expected
 * positions follow directly from the model coordinates. Tests with files write small models and
 * skins to a temporary directory and make it current while loading, since the loaders look under
 * models/ there. For MD2 models the bounding box serves as a second witness: a draw that happens
 * recomputes it from the key frames, so a box left untouched means that nothing was drawn.
 */
#include "GLWindow.h"
#include "ImageFiles.h"
#include "Md2Builder.h"
#include "Model.h"
#include "PictureFiles.h"
#include "ModelMd2.h"
#include "RotationMatrix.h"
#include "TestSupport.h"
#include <GL/gl.h>
#include <cstdint>
#include <vector>

namespace {

// Drawing tests look straight down -z with one world unit per pixel, origin at the window centre.
class ModelDrawTest : public GLTest
{
protected:
    // The base SetUp comes first because the calls after it need a current OpenGL context.
    void SetUp() override
    {
        GLTest::SetUp();
        UseCentredOrtho();
        // With culling off, a triangle shows whichever way its corners run, so the tests needn't
        // care about winding.
        glDisable(GL_CULL_FACE);
        // The renderer is shared between tests, and the box test leaves this switched on.
        renderer()->showBoxes = false;
    }

    // The pixel at world point (x, y) of the z = 0 plane.
    static ::testing::AssertionResult Shows(int x, int y, Rgba color) { return PixelIs(450 + x, 350 + y, color); }
};

}  // namespace

// What the hit tests turn points by must be what Draw turns the model by.
TEST_F(ModelDrawTest, RotationMatrixEqualsGlRotate)
{
    // Covers negative angles, angles past 180 and whole turns, where a wrong sign or a missing
    // wrap would show.
    const float angles[] = {0, 15, -30, 45, 90, 135, 180, -225, 270, 333.3f, 720};
    for (float ax : angles)
        for (float ay : angles)
            for (float az : {0.0f, 60.0f, -135.0f}) {
                glPushMatrix();
                glLoadIdentity();
                // Each glRotatef multiplies on the right, so the result is X * Y * Z and a point
                // is turned about z first, then y, then x. EulerRotation has to keep this order.
                glRotatef(ax, 1, 0, 0);
                glRotatef(ay, 0, 1, 0);
                glRotatef(az, 0, 0, 1);
                float gl[16];
                glGetFloatv(GL_MODELVIEW_MATRIX, gl);
                glPopMatrix();
                const CRotation r = EulerRotation(CVector(ax, ay, az));
                // OpenGL stores matrices by column while CRotation is indexed by row: row 0,
                // column 1 is r.m[0][1] but gl[4].
                for (int row = 0; row < 3; ++row)
                    for (int col = 0; col < 3; ++col)
                        ASSERT_NEAR(r.m[row][col], gl[col * 4 + row], 2e-6)
                            << ax << " " << ay << " " << az << " at " << row << "," << col;
            }
}

TEST_F(ModelDrawTest, BoxModelDrawsFilledOutlinedAndHitBox)
{
    CModel box(0, 0, 0, 100, 60, 10, CColor::Red());
    // The first colour fills the box and the second draws its outline. The box is 100 wide, so its
    // edges lie at x = -50 and 50, and x = 80 is background.
    box.SetColor(CColor::Red(), CColor::Green());
    box.Draw(renderer());
    EXPECT_TRUE(Shows(0, 0, RED));
    EXPECT_TRUE(Shows(-50, 0, GREEN));  // the outline pass on the left edge
    EXPECT_TRUE(Shows(80, 0, BLACK));

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    box.SetColor(CColor::Blue());
    box.hitScale = 1.5f;
    renderer()->showBoxes = true;
    box.Draw(renderer());
    EXPECT_TRUE(Shows(0, 0, BLUE));
    EXPECT_TRUE(Shows(74, 0, RED));  // the red hit box at 1.5 x the half width of 50
    // The query returns the front and back modes, hence two values. Outlines are drawn in line
    // mode, and if that stayed set, later models would appear as wireframes.
    GLint mode[2];
    glGetIntegerv(GL_POLYGON_MODE, mode);
    EXPECT_EQ(mode[0], GL_FILL);
}

TEST_F(ModelDrawTest, TurnedBoxIsDrawnWhereItIsHit)
{
    CModel bar(0, 0, 0, 200, 20, 20, CColor::White());
    // Turned, the bar covers x -10..10 and y -100..100, so (0, 80) is inside and (80, 0) outside.
    // If either Draw or HitTest ignored the rotation, its two answers would be swapped.
    bar.rotation.z = 90;  // now upright on screen
    bar.Draw(renderer());
    EXPECT_TRUE(Shows(0, 80, WHITE));
    EXPECT_TRUE(Shows(80, 0, BLACK));
    EXPECT_TRUE(bar.HitTest(CVector(0, 80, 0)));
    EXPECT_FALSE(bar.HitTest(CVector(80, 0, 0)));
}

TEST_F(ModelDrawTest, ObjMeshIsDrawnWithItsTexture)
{
    TempDir dir;
    // Four quadrants: red, green (bottom half), blue, white (top half).
    TestPicture quadrants{16, 16, {}};
    // Row 0 of the picture is the bottom one and matches texture coordinate v = 0, so the rows
    // with y < 8 land on the lower half of the square.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) quadrants.pixels.push_back(y < 8 ? (x < 8 ? RED : GREEN) : (x < 8 ? BLUE : WHITE));
    dir.Write("models/skin.bmp", MakeBmp(quadrants, 24));
    dir.Write("models/quad.obj", "# a square of two triangles\n"
                                 "v -100 -100 0\nv 100 -100 0\nv 100 100 0\nv -100 100 0\n"
                                 "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\n"
                                 "f 1/1/1 2/2/1 3/3/1\nf 1/1/1 3/3/1 4/4/1\n");
    ScopedWorkingDir cwd(dir.Path());
    CModel prop;
    {
        StdoutCapture quiet;
        ASSERT_TRUE(prop.LoadModel("quad.obj", "skin.bmp"));
    }
    ASSERT_NE(prop.texture.GetId(), 0u);
    // Loading lifts the model so that its lowest point, at -100, rests on y = 0. SetPosition then
    // brings it back to the window centre, where the pixels are checked.
    EXPECT_EQ(prop.position.y, 100);
    prop.SetPosition(0, 0, 0);
    prop.Draw(renderer());
    EXPECT_TRUE(Shows(-50, -50, RED));
    EXPECT_TRUE(Shows(50, -50, GREEN));
    EXPECT_TRUE(Shows(-50, 50, BLUE));
    EXPECT_TRUE(Shows(50, 50, WHITE));
    EXPECT_TRUE(Shows(150, 0, BLACK));

    // A clone shares the texture name and draws the same; destroying it keeps the texture alive.
    CModel* clone = prop.Clone();
    EXPECT_EQ(clone->texture.GetId(), prop.texture.GetId());
    // The caller owns the clone. Its destructor must not delete the texture name, because prop
    // still draws with it.
    delete clone;
    EXPECT_EQ(glIsTexture(prop.texture.GetId()), GL_TRUE);
}

class Md2DrawTest : public ModelDrawTest
{
protected:
    // Five key frames of one triangle; frame f lies at file height (engine y) 10 * f.
    void Load(int frames)
    {
        Md2Contents contents;
        contents.skinCoords = {{{0, 0}}, {{64, 0}}, {{0, 64}}};
        contents.triangles = {CMd2Triangle{{0, 1, 2}, {0, 1, 2}}};
        for (int f = 0; f < frames; ++f) {
            Md2KeyFrame frame;
            // The height is stored in one byte, so up to 26 frames (0 to 250) fit before the value
            // wraps.
            const uint8_t y = static_cast<uint8_t>(10 * f);
            frame.vertices = {{{0, 0, y}}, {{100, 0, y}}, {{0, 100, y}}};
            contents.frames.push_back(frame);
        }
        dir.Write("models/fig.md2", BuildMd2(contents));
        dir.Write("models/fig.bmp", MakeBmp(SolidPicture(64, 64, YELLOW), 24));
        ScopedWorkingDir cwd(dir.Path());
        StdoutCapture quiet;
        ASSERT_TRUE(model.LoadModel("fig.md2", "fig.bmp"));
    }

    TempDir dir;
    CModelMd2 model;
};

TEST_F(Md2DrawTest, SkinCoordinatesAreConvertedOnTextureLoad)
{
    // Skin coordinates are in pixels in the file and can be turned into fractions only once the
    // size of the picture is known.
    Md2Contents contents = SteppedTriangleMd2(1);
    contents.skinCoords[1] = {{64, 32}};
    dir.Write("models/s.md2", BuildMd2(contents));
    dir.Write("models/s.bmp", MakeBmp(SolidPicture(256, 128, BLUE), 24));
    ScopedWorkingDir cwd(dir.Path());
    StdoutCapture out;
    ASSERT_TRUE(model.LoadModel("s.md2", "s.bmp"));
    EXPECT_EQ(out.Take(), "loading... models/s.md2..ok Tris:1 Frames:1 W:10 H:0 D:10\n"
                          "loading.. models/s.bmp..ok\nTexture: 256 x 128\n");
    // The second coordinate pair is (64, 32) on a 256 x 128 skin: u = 64 / 256 = 0.25, and v is
    // flipped, 1 - 32 / 128 = 0.75.
    EXPECT_FLOAT_EQ(model.skinCoords[2], 0.25f);
    EXPECT_FLOAT_EQ(model.skinCoords[3], 0.75f);
    EXPECT_EQ(model.color.g, 1);
}

TEST_F(Md2DrawTest, DrawsTheFrameAndRecomputesTheBox)
{
    Load(5);
    model.SetPosition(0, 0, 0);
    model.rotation.x = 90;  // the engine's y toward the viewer, so the triangle faces the screen
    model.SetFrame(2);
    model.Draw(renderer());
    EXPECT_TRUE(Shows(20, -20, YELLOW));  // the triangle spans x 0..100 and screen y 0..-100
    EXPECT_TRUE(Shows(-20, 20, BLACK));
    // The box is kept in the model's own axes: the height of key frame 2 stays in y although the
    // model is turned by 90 degrees for drawing.
    EXPECT_EQ(model.minY, 20);
    EXPECT_EQ(model.maxY, 20);
    EXPECT_EQ(model.maxX, 0) << "only the first vertex of each triangle widens the box";
}

TEST_F(Md2DrawTest, FrameRangeRulesOfTheDrawTable)
{
    Load(5);
    // With five key frames, numbered 0 to 4 at heights 0 to 40, a range is playable if it starts
    // at 0 or later and ends at 4 or earlier. Frame 2.5 uses key frames 2 and 3, so the box spans
    // 20..30, not the blended height of 25. Frame 4.5 in the range 2..4 has no successor and takes
    // key frame 2 again, which gives 20..40.
    struct Case
    {
        const char* name;
        int start, end;
        float frame;
        float minY, maxY;  // the box after the draw: the heights of the two key frames drawn
        float frameAfter;
    } cases[] = {
        {"plain blend of 2 into 3", 1, 4, 2.5f, 20, 30, 2.5f},
        {"last frame blends back into the first", 2, 4, 4.5f, 20, 40, 4.5f},
        {"below the range is raised to its start", 3, 4, 1, 30, 40, 3},
        {"a fresh model shows key frame 1", 1, 1, 0, 10, 10, 1},
        {"range ending one before the frame count plays", 1, 4, 2, 20, 30, 2},
        {"range ending at the frame count draws nothing", 1, 5, 2, 100000, -100000, 2},
        {"negative range draws nothing", -1, 4, 2, 100000, -100000, 2},
        {"frame beyond the key frames draws nothing", 1, 4, 5, 100000, -100000, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clone for each case, since Draw may change the frame, as when it raises 1 to 3.
        // The cast relies on Clone returning a copy of the same MD2 type.
        CModelMd2* fig = static_cast<CModelMd2*>(model.Clone());
        // An inside-out box: the first height seen replaces both values, and they survive only if
        // nothing is drawn.
        fig->minY = 100000;
        fig->maxY = -100000;
        fig->startFrame = c.start;
        fig->endFrame = c.end;
        fig->frame = c.frame;
        fig->Draw(renderer());
        EXPECT_EQ(fig->minY, c.minY);
        EXPECT_EQ(fig->maxY, c.maxY);
        EXPECT_EQ(fig->frame, c.frameAfter);
        delete fig;
    }
}

TEST_F(Md2DrawTest, OnlyAOneFrameModelDrawsItsChild)
{
    CModel flag(-200, 0, 0, 40, 40, 40, CColor::Green());
    for (int frames : {1, 3}) {
        SCOPED_TRACE(frames);
        CModelMd2 fig;
        // The fixture's model is used for both rounds, so a new, empty one is assigned over it
        // before loading again.
        model = fig;
        Load(frames);
        model.AttachModel(&flag);
        model.SetFrame(0);
        // Without this the green flag of the first round would still be on screen in the second,
        // where it must be missing.
        glClear(GL_COLOR_BUFFER_BIT);
        model.Draw(renderer());
        EXPECT_TRUE(Shows(-200, 0, frames == 1 ? GREEN : BLACK));
        // The flag is a local and the model a fixture member that outlives it, so the link is cut
        // before the flag goes away.
        model.AttachModel(nullptr);
    }
}

TEST_F(Md2DrawTest, AFailedModelDrawsNothingNotEvenItsBox)
{
    ScopedWorkingDir cwd(dir.Path());
    {
        StdoutCapture quiet;
        ASSERT_FALSE(model.LoadModel("missing.md2", "missing.bmp"));
    }
    // The size is set by hand so that a hit box, if drawn, would have its edge at x = 100, next to
    // the pixel checked at 99.
    model.SetSize(200, 200, 200);
    renderer()->showBoxes = true;
    model.Draw(renderer());
    renderer()->showBoxes = false;
    EXPECT_TRUE(Shows(0, 0, BLACK));
    EXPECT_TRUE(Shows(99, 0, BLACK));
}

TEST_F(ModelDrawTest, MeshDrawStaysInsideItsArrays)
{
    CModel m;
    m.vertices = {-100, -100, 0, 100, -100, 0, 0, 100, 0};
    m.normals.assign(9, 0);
    m.texCoords.assign(6, 0);
    // The arrays hold 9, 9 and 6 floats, enough for three vertices. Draw must limit itself to
    // these and still show the one complete triangle.
    m.vertexCount = 3000;  // more than the arrays hold
    m.color = CColor::White();
    m.Draw(renderer());
    EXPECT_TRUE(Shows(0, 0, WHITE));
    m.normals.clear();  // an array too short draws nothing rather than reading past it
    glClear(GL_COLOR_BUFFER_BIT);
    m.Draw(renderer());
    EXPECT_TRUE(Shows(0, 0, BLACK));
}

TEST_F(Md2DrawTest, AModelWithoutTrianglesKeepsItsLoadedBox)
{
    Md2Contents contents = SteppedTriangleMd2(1);
    // With no triangle to widen it, a box reset by Draw would stay inside out; the box measured at
    // load, 10 wide and 10 deep, has to remain.
    contents.triangles.clear();
    dir.Write("models/bare.md2", BuildMd2(contents));
    ScopedWorkingDir cwd(dir.Path());
    {
        StdoutCapture quiet;
        ASSERT_TRUE(model.LoadGeometry("bare.md2"));
    }
    model.Draw(renderer());
    EXPECT_EQ(model.maxX, 10);
    EXPECT_EQ(model.minY, 0);
    EXPECT_EQ(model.maxZ, 10);
}

TEST_F(Md2DrawTest, CountsSetByHandDoNotReadPastTheKeyFrames)
{
    Load(2);
    // Frame 30 is valid by the count but not by the two key frames in memory, so Draw has to check
    // the stored data as well.
    model.frameCount = 40;  // more key frames than were read
    model.SetFrame(30);
    model.minY = 7;
    model.Draw(renderer());
    EXPECT_EQ(model.minY, 7) << "nothing drawn, the box untouched";
    // The same for a model that was never loaded: it has a count but no key frames, and its box
    // stays empty.
    CModelMd2 empty;
    empty.frameCount = 3;
    empty.SetFrame(1);
    empty.Draw(renderer());
    EXPECT_EQ(empty.minX, 100000);
}
