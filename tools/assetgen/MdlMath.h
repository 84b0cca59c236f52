// Small vector and rigid-transform maths for building the models (engine axes: y up,
// a figure faces +x, its right hand is on +z).
#pragma once
#include <cmath>

struct Vec3
{
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
};

inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalized(const Vec3& a)
{
    const float len = Length(a);
    return len > 0 ? a * (1.0f / len) : Vec3();
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

constexpr float kPi = 3.14159265359f;
inline float Rad(float degrees) { return degrees * kPi / 180.0f; }

// A rotation matrix (rows) plus a translation: p' = m p + t.
struct Xform
{
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    Vec3 Rotate(const Vec3& v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Vec3 Apply(const Vec3& p) const { return Rotate(p) + t; }

    Xform operator*(const Xform& o) const
    {
        Xform r;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        r.t = Apply(o.t);
        return r;
    }

    static Xform Translation(const Vec3& t)
    {
        Xform r;
        r.t = t;
        return r;
    }
    // Rotation by `degrees` about one axis (0 = x, 1 = y, 2 = z), right-handed.
    static Xform Axis(int axis, float degrees)
    {
        Xform r;
        const float c = std::cos(Rad(degrees)), s = std::sin(Rad(degrees));
        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
        r.m[a][a] = c;
        r.m[a][b] = -s;
        r.m[b][a] = s;
        r.m[b][b] = c;
        return r;
    }
    // Euler angles in degrees: turn about y, then lean sideways about x, then swing about z
    // (applied to a point in the order z, x, y). For a limb hanging along -y, a positive swing
    // moves its end forward (+x) and a positive lean moves it to the figure's left (-z).
    static Xform Euler(const Vec3& degrees)
    {
        return Axis(1, degrees.y) * Axis(0, degrees.x) * Axis(2, degrees.z);
    }
    static Xform At(const Vec3& t, const Vec3& degrees)
    {
        return Translation(t) * Euler(degrees);
    }
};
