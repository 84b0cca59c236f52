#include "HealthBar.h"
#include <GL/gl.h>
#include <algorithm>

namespace {

// Corners bottom-left, bottom-right, top-right, top-left.
void Rect(const CColor& c, float left, float bottom, float right, float top)
{
    glColor4f(c.r, c.g, c.b, c.a);
    glBegin(GL_QUADS);
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glVertex2f(right, top);
    glVertex2f(left, top);
    glEnd();
}

} // namespace

CHealthBar::CHealthBar() : borderColor(CColor::Black()), backgroundColor(CColor::Red())
{
    color = CColor::Green();
}

CHealthBar::~CHealthBar()
{
}

void CHealthBar::Draw(CRenderer* renderer)
{
    const int shown = std::clamp(health, 0, 100);
    if (!(renderer && renderer->BetweenTicks())) health = shown;
    const float w = width / 2, h = height / 2;
    glPushMatrix();
    glTranslatef(x, y, 0);
    glRotatef(rotation, 0, 0, 1);
    Rect(borderColor, -w - 1, -h - 1, w + 1, h + 1);
    Rect(backgroundColor, -w, -h, w, h);
    Rect(color, -w, -h, -w + shown * width / 100, h);
    glPopMatrix();
}
