#include "GLWindow.h"
#include <GL/gl.h>
#include <cstdlib>

CApplication& TestApplication()
{
    static CApplication* app = nullptr;
    if (!app) {
        app = new CApplication;
        if (!app->OpenWindow(900, 700, "Rozizod tests")) {
            std::fprintf(stderr, "cannot open the test window (is DISPLAY set? run under xvfb-run)\n");
            std::exit(1);
        }
    }
    return *app;
}

Pixel ReadPixel(int x, int y)
{
    Pixel p{};
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p);
    return p;
}

void UseCentredOrtho()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-450, 450, -350, 350, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GLTest::SetUp()
{
    CRenderer* r = renderer();
    r->InitGL();
    r->Setup2D();
    glDisable(GL_LIGHTING);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
