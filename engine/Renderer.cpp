#include "Renderer.h"
#include "Log.h"
#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>
#include <sstream>

static const double PI = 3.14159265359;

CRenderer::CRenderer()
    : height(0), width(0), fieldOfView(60), nearPlane(1), farPlane(1000),
      eyeX(0), eyeY(0), eyeZ(15), centerX(0), centerY(0), centerZ(0),
      showBoxes(false), modelView(), clearColor(CColor::Black())
{
}

void CRenderer::SetSize(uint16_t w, uint16_t h)
{
    width = w;
    height = h;
    viewport = PixelRect{0, 0, w, h};
}

void CRenderer::InitGL()
{
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glLineWidth(2);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_POINT_SMOOTH);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
}

void CRenderer::Setup2D()
{
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, width, 0, height);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
}

void CRenderer::Setup3D()
{
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    nearPlane = 1;
    gluPerspective(fieldOfView, float(width) / float(height), nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    gluLookAt(eyeX, eyeY, eyeZ, centerX, centerY, centerZ, 0, 1, 0);
}

void CRenderer::SaveModelView()
{
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
}

CVector CRenderer::ScreenToFloor(int x, int y)
{
    CVector result;
    const float nx = x * 2.0f / width - 1;
    const float ny = y * 2.0f / height - 1;

    float projection[16], p[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    if (!InvertMatrix(projection, p)) return result;
    const float ex = nx * p[0] + ny * p[4] - p[8];
    const float ey = nx * p[1] + ny * p[5] - p[9];
    const float ez = -1;

    float m[16];
    if (!InvertMatrix(modelView, m)) return result;
    const CVector d(ex * m[0] + ey * m[4] + ez * m[8],
                    ex * m[1] + ey * m[5] + ez * m[9],
                    ex * m[2] + ey * m[6] + ez * m[10]);
    const CVector o(m[12], m[13], m[14]);
    if (d.y != 0) {
        const float t = -o.y / d.y;
        result = CVector(o.x + t * d.x, o.y + t * d.y, o.z + t * d.z);
    }
    return result;
}

CVector CRenderer::WorldToScreen(const CVector& v) const
{
    const float* m = modelView;
    const float ex = v.x * m[0] + v.y * m[4] + v.z * m[8] + m[12];
    const float ey = v.x * m[1] + v.y * m[5] + v.z * m[9] + m[13];
    const float ez = v.x * m[2] + v.y * m[6] + v.z * m[10] + m[14];
    const float t = float(tan(fieldOfView * PI / 360));
    const float sx = (width / 2) * (1 - (ex / ez) / (width * t / height));
    const float sy = (height / 2) * (1 - (ey / ez) / t);
    return CVector(sx, sy, 0);
}

bool CRenderer::InvertMatrix(const float m[16], float out[16])
{
    float inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];

    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    if (det == 0) return false;
    const float invDet = 1 / det;
    for (int i = 0; i < 16; i++) out[i] = inv[i] * invDet;
    return true;
}

void CRenderer::PrintMatrix(const float* m, int n)
{
    auto printRow = [](float a, float b, float c, float d) {
        std::ostringstream line;
        line << a << ' ' << b << ' ' << c << ' ' << d;
        LogLine(line.str());
    };
    if (n == 4) {
        printRow(m[0], m[1], m[2], m[3]);
    } else if (n == 16) {
        for (int i = 0; i < 4; i++) printRow(m[i], m[4 + i], m[8 + i], m[12 + i]);
    }
}
