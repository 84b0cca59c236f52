#include "GLWindow.h"
#include <GL/gl.h>

TEST_F(GLTest, WorldToScreenOfTheOriginIsTheWindowCentre)
{
    renderer()->Setup3D();
    glScalef(0.01f, 0.01f, 0.01f);
    renderer()->SaveModelView();
    const CVector s = renderer()->WorldToScreen(CVector(0, 0, 0));
    EXPECT_FLOAT_EQ(s.x, 450);
    EXPECT_FLOAT_EQ(s.y, 350);
    EXPECT_EQ(s.z, 0);
}
