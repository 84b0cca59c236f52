// Triangle meshes for the generated models and the simple solids they are built from.
// Every solid's triangles are counter-clockwise seen from outside, with outward normals.
// Skin coordinates are texels of the skin picture, counted from its top-left corner.
#pragma once
#include "MdlMath.h"
#include <array>
#include <vector>

// A rectangle of the skin picture in texels, top-left origin.
struct SkinRect
{
    float x = 0, y = 0, w = 0, h = 0;
};

struct MeshVertex
{
    Vec3 p;
    Vec3 n;
    float s = 0, t = 0;
};

struct Mesh
{
    std::vector<MeshVertex> verts;
    std::vector<std::array<int, 3>> tris;

    // Adds a vertex at (u, v) of `rect` (0..1 each, v down) and returns its index.
    int Add(const Vec3& p, const Vec3& n, const SkinRect& rect, float u, float v);
    // Adds `other` moved by `xf` (positions and normals).
    void Append(const Mesh& other, const Xform& xf);
    void MinMax(Vec3& lo, Vec3& hi) const;
    // Moves every vertex so that the bounding box is centred on the origin.
    void Centre();
};

// The six faces of a box, in the order +x (front), -x, +y (top), -y, +z (right), -z.
struct BoxSkin
{
    std::array<SkinRect, 6> face;
    explicit BoxSkin(const SkinRect& all) { face.fill(all); }
    BoxSkin& Front(const SkinRect& r) { face[0] = r; return *this; }
    BoxSkin& Top(const SkinRect& r) { face[2] = r; return *this; }
};

// A box of `size` centred on the origin. Side faces have v = 0 at the top, the top face has
// v = 0 at its front (+x) edge.
Mesh MakeBox(const Vec3& size, const BoxSkin& skin);

// A tapered cylinder hanging from the origin down the -y axis: radius r0 at y = 0, r1 at
// y = -length (r1 = 0 makes a cone). u = 0.5 faces +x, v runs from the top down.
Mesh MakeCylinder(float length, float r0, float r1, int segments, const SkinRect& rect, bool caps = true);

// An ellipsoid centred on the origin; u = 0.5 faces +x, v = 0 at the top pole.
Mesh MakeEllipsoid(const Vec3& radii, int segments, int rings, const SkinRect& rect);

// A flat shape in the x-y plane, star-shaped about the origin and listed counter-clockwise
// seen from +z, extruded from z = -depth/2 to +depth/2. The caps map planar onto `capRect`
// (its centre at the origin, `mapRadius` reaching the rectangle's edges), the rim onto `rimRect`.
Mesh MakePrism(const std::vector<Vec3>& outline, float depth, float mapRadius, const SkinRect& capRect,
               const SkinRect& rimRect);

// A flat ring in the x-y plane between radii rIn and rOut, extruded like MakePrism.
Mesh MakeRing(float rIn, float rOut, float depth, int segments, const SkinRect& rect);

// Lays a mesh built along -y (like a limb) along the segment from `from` to `to`;
// `side` chooses where the mesh's +x axis turns (it is made perpendicular to the segment).
Xform AlongSegment(const Vec3& from, const Vec3& to, const Vec3& side);
