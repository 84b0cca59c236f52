#include "OpaqueFill.h"
#include <GL/gl.h>

bool COpaqueFill::enabled = true;

COpaqueFill::COpaqueFill(bool opaque)
    : active(opaque && enabled && glIsEnabled(GL_BLEND) && glIsEnabled(GL_ALPHA_TEST))
{
    if (!active) return;
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
}

COpaqueFill::~COpaqueFill()
{
    if (!active) return;
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
}
