/*
 * Checks the renderer's camera arithmetic, the depth and light state it leaves in OpenGL, and its
 * matrix helpers. To convert points, the tests set up a view, store it with SaveModelView and only
 * then call WorldToScreen or ScreenToFloor. The fixture tests use the shared window of 900 x 700,
 * whose centre is (450, 350), while the plain ones run without it.
 */
#include "GLWindow.h"
#include "TestSupport.h"
#include <GL/gl.h>
#include <cmath>
#include <random>

namespace {

// Leaves the scaled matrix current, so a caller can add camera turns to it and save again.
void SaveSceneView(CRenderer* r)
{
    r->Setup3D();
    glScalef(0.01f, 0.01f, 0.01f);
    r->SaveModelView();
}

// Computes a * b for matrices stored by column, where row r of column c is at c * 4 + r. The
// output must be a separate array, because the inputs are still read while it is being filled.
void Multiply(const float a[16], const float b[16], float out[16])
{
    for (int c = 0; c < 4; c++)
        for (int r = 0; r < 4; r++) {
            float sum = 0;
            for (int k = 0; k < 4; k++) sum += a[k * 4 + r] * b[c * 4 + k];
            out[c * 4 + r] = sum;
        }
}

} // namespace

TEST_F(GLTest, WorldToScreenOfTheOriginIsTheWindowCentre)
{
    for (bool scaled : {false, true}) {
        renderer()->Setup3D();
        if (scaled) glScalef(0.01f, 0.01f, 0.01f);
        renderer()->SaveModelView();
        const CVector s = renderer()->WorldToScreen(CVector(0, 0, 0));
        EXPECT_FLOAT_EQ(s.x, 450);
        EXPECT_FLOAT_EQ(s.y, 350);
        EXPECT_EQ(s.z, 0);
    }
}

TEST_F(GLTest, FloorPointsSurviveWorldToScreenAndBackUnderATiltedCamera)
{
    SaveSceneView(renderer());
    glRotatef(50, 1, 0, 0);
    glTranslatef(-200, -1200, -900);
    // The save inside SaveSceneView came before the tilt and the shift, so the view has to be
    // stored again.
    renderer()->SaveModelView();
    const CVector points[] = {CVector(200, 0, 900), CVector(-300, 0, 500), CVector(700, 0, 1200), CVector(0, 0, 0)};
    for (const CVector& p : points) {
        const CVector s = renderer()->WorldToScreen(p);
        // ScreenToFloor takes whole pixels, so rounding moves the point by up to half a pixel each
        // way. All the points have y = 0, since only floor points can come back.
        const CVector back = renderer()->ScreenToFloor(int(lroundf(s.x)), int(lroundf(s.y)));
        // One pixel is a few world units at this distance.
        EXPECT_NEAR(back.x, p.x, 6);
        EXPECT_NEAR(back.y, 0, 1e-3);
        EXPECT_NEAR(back.z, p.z, 6);
    }
}

TEST_F(GLTest, MiddleRowOfTheBaseViewIsParallelToTheFloor)
{
    SaveSceneView(renderer());
    // Row 350 is the middle of the window. In this untilted view its ray runs level with the floor
    // and never meets it, and the answer is the zero vector instead of a division by zero.
    const CVector p = renderer()->ScreenToFloor(300, 350);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, 0);
}

TEST_F(GLTest, DepthTestFollowsTheProjection)
{
    renderer()->Setup3D();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint func = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    EXPECT_EQ(func, GL_LEQUAL);
    EXPECT_EQ(renderer()->nearPlane, 1);
    renderer()->Setup2D();
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(GLTest, LightReachesOpenGLOnlyThroughApply)
{
    CLight light;
    glDisable(GL_LIGHT0);
    light.index = 3;
    light.Apply();
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    light.index = 0;
    light.SetAmbient(0.4f, 0.4f, 0.4f);
    float ambient[4] = {};
    // Read before Apply: the setter changes only the light object, so OpenGL must not have the new
    // value yet.
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    EXPECT_NE(ambient[0], 0.4f);
    light.Apply();
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    EXPECT_FLOAT_EQ(ambient[0], 0.4f);
    EXPECT_FLOAT_EQ(ambient[3], 1);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
}

TEST(Renderer, InvertMatrixTable)
{
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float out[16];
    ASSERT_TRUE(CRenderer::InvertMatrix(identity, out));
    for (int i = 0; i < 16; i++) EXPECT_EQ(out[i], identity[i]);

    // Stored by column, entries 1, 5, 9 and 13 form row 1. They are all zero, so the matrix has no
    // inverse.
    const float zeroRow[16] = {1, 0, 3, 0, 2, 0, 5, 0, 7, 0, 1, 0, 4, 0, 2, 1};
    float untouched[16];
    // A marker value, to show that a failed inversion writes nothing to the output.
    for (float& v : untouched) v = 42;
    EXPECT_FALSE(CRenderer::InvertMatrix(zeroRow, untouched));
    for (float v : untouched) EXPECT_EQ(v, 42);

    // The fixed seed gives the same 20 matrices on each run, so the tolerance can't be missed by a
    // chance matrix that is nearly singular.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> value(-5, 5);
    for (int trial = 0; trial < 20; trial++) {
        float m[16], inv[16], product[16];
        for (float& v : m) v = value(rng);
        ASSERT_TRUE(CRenderer::InvertMatrix(m, inv));
        Multiply(m, inv, product);
        for (int i = 0; i < 16; i++) EXPECT_NEAR(product[i], identity[i], 1e-3) << "trial " << trial << " entry " << i;
    }
}

TEST(Renderer, PrintMatrixWritesRowsOfTheColumnMajorArray)
{
    const float m[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16.5f};
    StdoutCapture out;
    // With 16 entries, the first line takes entries 0, 4, 8 and 12. With 4 they are printed as one
    // line in order, and a count of 3 prints nothing.
    CRenderer::PrintMatrix(m, 16);
    CRenderer::PrintMatrix(m, 4);
    CRenderer::PrintMatrix(m, 3);
    EXPECT_EQ(out.Take(), "1 5 9 13\n2 6 10 14\n3 7 11 15\n4 8 12 16.5\n1 2 3 4\n");
}

TEST(Renderer, StartsWithTheEngineSettings)
{
    // A new renderer, because other tests may have changed settings such as showBoxes on the
    // shared one.
    CRenderer r;
    EXPECT_EQ(r.fieldOfView, 60);
    EXPECT_EQ(r.farPlane, 1000);
    EXPECT_EQ(r.eyeZ, 15);
    EXPECT_FALSE(r.ShowBoxes());
    EXPECT_EQ(r.clearColor.r, 0);
    EXPECT_EQ(r.clearColor.a, 1);
}
