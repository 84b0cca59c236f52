/*
 * Builds solids as indexed triangles and merges them into larger models. The Make functions push
 * vertices through Mesh::Add, which turns a 0..1 position in a skin rectangle into texels, then
 * push index triples whose winding agrees with the normals they gave. Vertices are repeated where
 * a normal or skin position has to differ, which keeps box edges hard and lets a texture wrap
 * around. Mesh::Append joins finished solids, and AlongSegment supplies the transform for a part
 * that runs between two points.
 */
#include "MdlMesh.h"
#include <algorithm>

int Mesh::Add(const Vec3& p, const Vec3& n, const SkinRect& rect, float u, float v)
{
    // For a rectangle with x = 0.5 and w = 63, u = 1 gives s = 63.5. Equal vertices are not merged
    // here.
    verts.push_back({p, n, rect.x + u * rect.w, rect.y + v * rect.h});
    return int(verts.size()) - 1;
}

void Mesh::Append(const Mesh& other, const Xform& xf)
{
    // Taken before anything is pushed: the other mesh counts its vertices from 0, so its indices
    // must be shifted past those already here. `other` must not be this mesh, since push_back
    // would grow the vector being walked.
    const int base = int(verts.size());
    for (const MeshVertex& v : other.verts) verts.push_back({xf.Apply(v.p), xf.Rotate(v.n), v.s, v.t});
    for (const auto& t : other.tris) tris.push_back({t[0] + base, t[1] + base, t[2] + base});
}

void Mesh::MinMax(Vec3& lo, Vec3& hi) const
{
    // Starting inverted lets the first vertex set both corners; an empty mesh leaves lo above hi.
    lo = Vec3(1e30f, 1e30f, 1e30f);
    hi = Vec3(-1e30f, -1e30f, -1e30f);
    for (const MeshVertex& v : verts) {
        lo = Vec3(std::min(lo.x, v.p.x), std::min(lo.y, v.p.y), std::min(lo.z, v.p.z));
        hi = Vec3(std::max(hi.x, v.p.x), std::max(hi.y, v.p.y), std::max(hi.z, v.p.z));
    }
}

void Mesh::Centre()
{
    Vec3 lo, hi;
    MinMax(lo, hi);
    const Vec3 mid = (lo + hi) * 0.5f;
    for (MeshVertex& v : verts) v.p = v.p - mid;
}

// A quad given counter-clockwise from outside: bottom-left, bottom-right, top-right, top-left.
static void AddQuad(Mesh& m, int bl, int br, int tr, int tl)
{
    m.tris.push_back({bl, br, tr});
    m.tris.push_back({bl, tr, tl});
}

// One flat box face: centre c, outward normal n, texture up direction `up`.
static void AddFace(Mesh& m, const Vec3& c, const Vec3& n, const Vec3& up, float halfRight, float halfUp,
                    const SkinRect& rect)
{
    // A viewer outside looks along -n, so -n cross `up` points to the viewer's right: for n = +x
    // and up = +y that is -z.
    const Vec3 right = Cross(-n, up) * halfRight;
    const Vec3 u = up * halfUp;
    const int bl = m.Add(c - right - u, n, rect, 0, 1);
    const int br = m.Add(c + right - u, n, rect, 1, 1);
    const int tr = m.Add(c + right + u, n, rect, 1, 0);
    const int tl = m.Add(c - right + u, n, rect, 0, 0);
    AddQuad(m, bl, br, tr, tl);
}

Mesh MakeBox(const Vec3& size, const BoxSkin& skin)
{
    Mesh m;
    const Vec3 h = size * 0.5f;
    const Vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    AddFace(m, X * h.x, X, Y, h.z, h.y, skin.face[0]);
    AddFace(m, -X * h.x, -X, Y, h.z, h.y, skin.face[1]);
    AddFace(m, Y * h.y, Y, X, h.z, h.x, skin.face[2]);
    AddFace(m, -Y * h.y, -Y, X, h.z, h.x, skin.face[3]);
    AddFace(m, Z * h.z, Z, Y, h.x, h.y, skin.face[4]);
    AddFace(m, -Z * h.z, -Z, Y, h.x, h.y, skin.face[5]);
    return m;
}

// Ground-plane direction of angle a: a = 0 is +x, growing toward -z (to the right seen from +x).
static Vec3 Around(float a) { return {std::cos(a), 0, -std::sin(a)}; }

static void AddCap(Mesh& m, float y, float r, int segments, const SkinRect& rect, bool up)
{
    const Vec3 n(0, up ? 1.0f : -1.0f, 0);
    const int centre = m.Add(Vec3(0, y, 0), n, rect, 0.5f, 0.5f);
    std::vector<int> ring;
    for (int i = 0; i <= segments; i++) {
        const Vec3 d = Around(-kPi + 2 * kPi * i / segments);
        // The factor 0.45 keeps the cap's edge between 0.05 and 0.95 of the rectangle.
        ring.push_back(m.Add(d * r + Vec3(0, y, 0), n, rect, 0.5f + 0.45f * d.x, 0.5f + 0.45f * d.z));
    }
    for (int i = 0; i < segments; i++) {
        // The ring runs counter-clockwise seen from +y, so the lower cap swaps its two ring
        // corners to face down.
        if (up) m.tris.push_back({centre, ring[i], ring[i + 1]});
        else m.tris.push_back({centre, ring[i + 1], ring[i]});
    }
}

Mesh MakeCylinder(float length, float r0, float r1, int segments, const SkinRect& rect, bool caps)
{
    Mesh m;
    std::vector<int> top, bottom;
    // Runs one step past the last segment: the first and last columns share a position, but one
    // needs u = 0 and the other u = 1.
    for (int i = 0; i <= segments; i++) {
        const float u = float(i) / segments;
        const Vec3 d = Around(-kPi + 2 * kPi * u);
        // Perpendicular to the sloping wall: with r0 = 3, r1 = 1 and length 2 the wall goes 2 in
        // and 2 down, and the normal goes 2 out and 2 down.
        const Vec3 n = Normalized(d * length + Vec3(0, r1 - r0, 0));
        top.push_back(m.Add(d * r0, n, rect, u, 0));
        bottom.push_back(m.Add(d * r1 + Vec3(0, -length, 0), n, rect, u, 1));
    }
    for (int i = 0; i < segments; i++) {
        // At a cone's tip the bottom points coincide, so the second triangle alone covers the
        // segment; a quad would add one without area.
        if (r1 > 0) AddQuad(m, bottom[i], bottom[i + 1], top[i + 1], top[i]);
        else m.tris.push_back({bottom[i], top[i + 1], top[i]});
    }
    if (caps && r0 > 0) AddCap(m, 0, r0, segments, rect, true);
    if (caps && r1 > 0) AddCap(m, -length, r1, segments, rect, false);
    return m;
}

Mesh MakeEllipsoid(const Vec3& radii, int segments, int rings, const SkinRect& rect)
{
    Mesh m;
    std::vector<std::vector<int>> grid(rings + 1);
    for (int j = 0; j <= rings; j++) {
        const float v = float(j) / rings;
        const float theta = kPi * v;
        for (int i = 0; i <= segments; i++) {
            const float u = float(i) / segments;
            const Vec3 d = Around(-kPi + 2 * kPi * u) * std::sin(theta) + Vec3(0, std::cos(theta), 0);
            const Vec3 p(d.x * radii.x, d.y * radii.y, d.z * radii.z);
            // The direction p / radius squared is the ellipsoid's true normal; the plain direction
            // from the centre is right only for a sphere. No radius may be zero.
            const Vec3 n = Normalized(Vec3(p.x / (radii.x * radii.x), p.y / (radii.y * radii.y),
                                           p.z / (radii.z * radii.z)));
            grid[j].push_back(m.Add(p, n, rect, u, v));
        }
    }
    for (int j = 0; j < rings; j++) {
        for (int i = 0; i < segments; i++) {
            const int tl = grid[j][i], tr = grid[j][i + 1], bl = grid[j + 1][i], br = grid[j + 1][i + 1];
            // In the first and last rows one edge of the quad shrinks to a pole, so one triangle
            // is enough. `rings` must be at least 2 for the solid to have any area.
            if (j == 0) m.tris.push_back({bl, br, tr});
            else if (j == rings - 1) m.tris.push_back({bl, tr, tl});
            else AddQuad(m, bl, br, tr, tl);
        }
    }
    return m;
}

// The side wall between two outlines at z = -h and z = +h, with flat normals per edge.
static void AddRim(Mesh& m, const std::vector<Vec3>& outline, float h, bool outward, const SkinRect& rect)
{
    const size_t n = outline.size();
    for (size_t i = 0; i < n; i++) {
        Vec3 a = outline[i], b = outline[(i + 1) % n];
        // Swapping the ends turns both the normal and the winding toward the origin, as the hole
        // of a ring needs.
        if (!outward) std::swap(a, b);
        // The edge turned clockwise by a quarter: from (1, 0) to (0, 1) it gives (1, 1), away from
        // the origin.
        const Vec3 normal = Normalized(Vec3(b.y - a.y, a.x - b.x, 0));
        const float u0 = float(i) / n, u1 = float(i + 1) / n;
        const int bl = m.Add(a + Vec3(0, 0, -h), normal, rect, u0, 1);
        const int br = m.Add(b + Vec3(0, 0, -h), normal, rect, u1, 1);
        const int tr = m.Add(b + Vec3(0, 0, h), normal, rect, u1, 0);
        const int tl = m.Add(a + Vec3(0, 0, h), normal, rect, u0, 0);
        AddQuad(m, bl, br, tr, tl);
    }
}

static int AddPlanar(Mesh& m, const Vec3& p, float z, float mapRadius, const SkinRect& rect)
{
    // The sign of z alone picks the facing, so callers need a positive depth to get two opposite
    // caps.
    const Vec3 n(0, 0, z > 0 ? 1.0f : -1.0f);
    // The y term is subtracted because v runs down. Both caps use the same mapping, so the back
    // one shows the picture mirrored.
    return m.Add(Vec3(p.x, p.y, z), n, rect, 0.5f + 0.5f * p.x / mapRadius, 0.5f - 0.5f * p.y / mapRadius);
}

Mesh MakePrism(const std::vector<Vec3>& outline, float depth, float mapRadius, const SkinRect& capRect,
               const SkinRect& rimRect)
{
    Mesh m;
    const float h = depth * 0.5f;
    const size_t n = outline.size();
    for (float z : {h, -h}) {
        // Each cap is a fan around the origin, which is why the outline must be star-shaped about
        // it.
        const int centre = AddPlanar(m, Vec3(), z, mapRadius, capRect);
        std::vector<int> ring;
        for (const Vec3& p : outline) ring.push_back(AddPlanar(m, p, z, mapRadius, capRect));
        for (size_t i = 0; i < n; i++) {
            const int a = ring[i], b = ring[(i + 1) % n];
            if (z > 0) m.tris.push_back({centre, a, b});
            else m.tris.push_back({centre, b, a});
        }
    }
    AddRim(m, outline, h, true, rimRect);
    return m;
}

Mesh MakeRing(float rIn, float rOut, float depth, int segments, const SkinRect& rect)
{
    Mesh m;
    const float h = depth * 0.5f;
    std::vector<Vec3> outer, inner;
    for (int i = 0; i < segments; i++) {
        const float a = 2 * kPi * i / segments;
        outer.push_back(Vec3(std::cos(a), std::sin(a), 0) * rOut);
        inner.push_back(Vec3(std::cos(a), std::sin(a), 0) * rIn);
    }
    for (float z : {h, -h}) {
        for (int i = 0; i < segments; i++) {
            const int j = (i + 1) % segments;
            const int o0 = AddPlanar(m, outer[i], z, rOut, rect), o1 = AddPlanar(m, outer[j], z, rOut, rect);
            // The inner points also divide by rOut, so the hole cuts through one continuous
            // picture instead of stretching it.
            const int i0 = AddPlanar(m, inner[i], z, rOut, rect), i1 = AddPlanar(m, inner[j], z, rOut, rect);
            if (z > 0) AddQuad(m, i0, o0, o1, i1);
            else AddQuad(m, i1, o1, o0, i0);
        }
    }
    AddRim(m, outer, h, true, rect);
    AddRim(m, inner, h, false, rect);
    return m;
}

Xform AlongSegment(const Vec3& from, const Vec3& to, const Vec3& side)
{
    const Vec3 d = Normalized(to - from);
    // Removes the part of `side` that runs along the segment, leaving the perpendicular rest.
    Vec3 f = Normalized(side - d * Dot(side, d));
    // Reached when `side` is parallel to the segment; a segment along z therefore needs a `side`
    // that is not.
    if (Length(f) == 0) f = Normalized(Cross(d, Vec3(0, 0, 1)));
    const Vec3 y = -d;
    const Vec3 z = Cross(f, y);
    Xform r;
    // The columns are where the mesh's axes land, so -y lands on the segment's direction. Nothing
    // is scaled: `to` gives only the direction, and the mesh keeps its own length.
    const Vec3 cols[3] = {f, y, z};
    for (int j = 0; j < 3; j++) {
        r.m[0][j] = cols[j].x;
        r.m[1][j] = cols[j].y;
        r.m[2][j] = cols[j].z;
    }
    r.t = from;
    return r;
}
