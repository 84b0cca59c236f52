#include "RotationMatrix.h"
#include <cmath>

static const double PI = 3.14159265359;

CVector CRotation::Apply(const CVector& v) const
{
    return CVector(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                   m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                   m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z);
}

CVector CRotation::ApplyInverse(const CVector& v) const
{
    return CVector(m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
                   m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                   m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z);
}

CRotation AxisRotation(float angle, float x, float y, float z)
{
    const double a = angle * PI / 180.0;
    const double s = std::sin(a), c = std::cos(a), t = 1.0 - c;
    const double r[3][3] = {
        {x * x * t + c, x * y * t - z * s, x * z * t + y * s},
        {y * x * t + z * s, y * y * t + c, y * z * t - x * s},
        {z * x * t - y * s, z * y * t + x * s, z * z * t + c},
    };
    CRotation out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out.m[i][j] = static_cast<float>(r[i][j]);
    return out;
}

static CRotation Multiply(const CRotation& a, const CRotation& b)
{
    CRotation out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return out;
}

CRotation EulerRotation(const CVector& angles)
{
    return Multiply(Multiply(AxisRotation(angles.x, 1, 0, 0), AxisRotation(angles.y, 0, 1, 0)),
                    AxisRotation(angles.z, 0, 0, 1));
}
