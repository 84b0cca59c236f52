#include "Frustum.h"
#include <GL/gl.h>
#include <algorithm>
#include <cmath>

bool CFrustum::cullingEnabled = true;

namespace
{
// An animated model's next box may reach beyond its last one: the sphere grows by this factor
// and this many world units.
const float SPHERE_GROWTH = 1.5f;
const float SPHERE_MARGIN = 100;
} // namespace

CFrustum CFrustum::FromGL()
{
    GLfloat p[16], m[16];
    glGetFloatv(GL_PROJECTION_MATRIX, p);
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // clip = P * M, column-major as OpenGL stores it; row i of clip is c[i], c[4 + i], ...
    double c[16];
    for (int col = 0; col < 4; col++)
        for (int row = 0; row < 4; row++) {
            double sum = 0;
            for (int k = 0; k < 4; k++) sum += static_cast<double>(p[k * 4 + row]) * m[col * 4 + k];
            c[col * 4 + row] = sum;
        }
    CFrustum f;
    for (int i = 0; i < 6; i++) {
        const int axis = i / 2;
        const double sign = i % 2 == 0 ? 1 : -1;
        double* q = f.plane[i];
        for (int col = 0; col < 4; col++) q[col] = c[col * 4 + 3] + sign * c[col * 4 + axis];
        const double length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
        if (length > 0)
            for (int col = 0; col < 4; col++) q[col] /= length;
    }
    return f;
}

bool CFrustum::Sees(const CVector& centre, float radius) const
{
    if (!std::isfinite(centre.x + centre.y + centre.z + radius)) return true;
    for (const double* q : plane) {
        const double distance = q[0] * centre.x + q[1] * centre.y + q[2] * centre.z + q[3];
        if (distance < -radius) return false;
    }
    return true;
}

bool CFrustum::Sees(const CModel& m) const
{
    if (!cullingEnabled) return true;
    return Sees(m.GetPosition(), m.GetRadius() * std::max(1.0f, m.hitScale) * SPHERE_GROWTH + SPHERE_MARGIN);
}
