// A point or direction in 3D space: three floats, copied by value.
#pragma once

class CVector
{
public:
    float x, y, z;

    CVector() : x(0), y(0), z(0) {}
    CVector(float x, float y, float z) : x(x), y(y), z(z) {}

    CVector& operator+=(const CVector& v) { x += v.x; y += v.y; z += v.z; return *this; }
    CVector& operator-=(const CVector& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    CVector& operator*=(float f) { x *= f; y *= f; z *= f; return *this; }

    CVector operator+(const CVector& v) const { CVector r(*this); return r += v; }
    CVector operator-(const CVector& v) const { CVector r(*this); return r -= v; }
    CVector operator*(float f) const { CVector r(*this); return r *= f; }

    float Length() const;
    // A unit vector in the same direction; (0, 0, 0) for the zero vector.
    CVector Normalized() const;
};

// Normalises `v` in place; the zero vector is left unchanged.
void Normalize(CVector& v);
