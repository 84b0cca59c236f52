/*
 * Measures vectors and scales them to unit length, in place or, through Normalized, on a copy.
 */
#include "Vector.h"
#include <cmath>

float CVector::Length() const
{
    return sqrtf(x * x + y * y + z * z);
}

CVector CVector::Normalized() const
{
    CVector r(*this);
    Normalize(r);
    return r;
}

void Normalize(CVector& v)
{
    const float len = v.Length();
    if (len == 0) return;
    v.x /= len;
    v.y /= len;
    v.z /= len;
}
