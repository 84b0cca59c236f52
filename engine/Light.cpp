#include "Light.h"
#include <GL/gl.h>

static void SetRGBA(float* dst, float r, float g, float b, float a)
{
    dst[0] = r;
    dst[1] = g;
    dst[2] = b;
    dst[3] = a;
}

CLight::CLight() : index(0)
{
    SetRGBA(ambient, 0.7f, 0.7f, 0.7f, 1);
    SetRGBA(diffuse, 1, 1, 1, 1);
    SetRGBA(position, 2, 5, 1, 0);
}

void CLight::Apply()
{
    if (index < 0 || index > 2) return;
    const GLenum light = GL_LIGHT0 + index;
    glEnable(light);
    glLightfv(light, GL_AMBIENT, ambient);
    glLightfv(light, GL_DIFFUSE, diffuse);
    glLightfv(light, GL_POSITION, position);
}

void CLight::Enable()
{
    glEnable(GL_LIGHTING);
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glShadeModel(GL_SMOOTH);
    Apply();
}

void CLight::SetAmbient(float r, float g, float b)
{
    SetRGBA(ambient, r, g, b, 1);
}

void CLight::SetDiffuse(float r, float g, float b)
{
    SetRGBA(diffuse, r, g, b, 1);
}
