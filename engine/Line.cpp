#include "Line.h"
#include <GL/gl.h>

const float LINE_SAMPLE_STEP = 5;

CLine::CLine(float x, float y, float z, float length, const CColor& color) : CModel()
{
    position = CVector(x, y, z);
    minX = -length / 2;
    maxX = length / 2;
    minY = maxY = 1;
    minZ = maxZ = 1;
    this->color = color;
}

bool CLine::HitTest(CModel* other)
{
    if (SphereReject(other)) return false;
    if (other->HitTest(position)) return true;
    const float k = scale * hitScale;
    const float end = position.x + k * maxX;
    for (float t = position.x + k * minX; t <= end;) {
        CVector p(t, position.y, position.z);
        ApplyRotation(p);
        if (other->HitTest(p)) return true;
        const float next = t + LINE_SAMPLE_STEP;
        if (!(next > t)) break;  // too far out for a float to take the step
        t = next;
    }
    return false;
}

void CLine::Draw(CRenderer*)
{
    glColor4f(color.r, color.g, color.b, color.a);
    glLineWidth(1);
    PushTransform(scale);
    glBegin(GL_LINES);
    glVertex3f(minX, 0, 0);
    glVertex3f(maxX, 0, 0);
    glEnd();
    glPopMatrix();
}
