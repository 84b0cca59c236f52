// Rotation matrices computed on the CPU, equal to what glRotatef builds, so that hit tests need
// no GL context and never read matrices back.
#pragma once
#include "Vector.h"

// A 3x3 rotation in the column-vector convention: m[row][col].
struct CRotation
{
    float m[3][3];

    CVector Apply(const CVector& v) const;
    // The inverse rotation (the transpose).
    CVector ApplyInverse(const CVector& v) const;
};

// The matrix that glRotatef(angle, x, y, z) builds for the unit axis (x, y, z), angle in degrees.
CRotation AxisRotation(float angle, float x, float y, float z);
// Rx(angles.x) * Ry(angles.y) * Rz(angles.z): what glRotatef about x, then y, then z applies.
CRotation EulerRotation(const CVector& angles);
