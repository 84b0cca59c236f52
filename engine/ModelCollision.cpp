// CModel hit tests: sampling tests of oriented boxes. A cheap bounding-sphere rejection first,
// then sample points of one box (corners or points of one face) tested for containment in the
// other. Rotations are computed on the CPU and equal what Draw applies with glRotatef.
#include "Model.h"
#include "RotationMatrix.h"
#include <algorithm>
#include <cmath>
#include <cstring>

float CModel::GetRadius() const
{
    const float bx = std::max(maxX, std::fabs(minX));
    const float by = std::max(maxY, std::fabs(minY));
    const float bz = std::max(maxZ, std::fabs(minZ));
    return std::sqrt(bx * bx + by * by + bz * bz) * scale;
}

// Compared bit for bit: a minus zero turns by a matrix of its own, and NaN never equals itself.
const CRotation& CModel::Turn() const
{
    if (!turnKnown || std::memcmp(&turnedBy, &rotation, sizeof rotation) != 0) {
        turn = EulerRotation(rotation);
        turnedBy = rotation;
        turnKnown = true;
    }
    return turn;
}

CVector CModel::Turned(const CRotation& r, const CVector& p) const
{
    return position + r.Apply(p - position);
}

void CModel::ApplyRotation(CVector& p) const
{
    p = Turned(Turn(), p);
}

CVector CModel::RotatedPoint(CVector p) const
{
    ApplyRotation(p);
    return p;
}

bool CModel::Contains(const CRotation& r, const CVector& p) const
{
    const CVector v = r.ApplyInverse(p - position);
    const float k = scale * hitScale;
    return k * minX <= v.x && v.x <= k * maxX && k * minY <= v.y && v.y <= k * maxY && k * minZ <= v.z &&
           v.z <= k * maxZ;
}

bool CModel::HitTest(CVector p) const
{
    return Contains(Turn(), p);
}

bool CModel::HitTest(CVector p, float radius) const
{
    return Distance(position, p) < radius;
}

bool CModel::SphereReject(const CModel* other) const
{
    return Distance(position, other->position) > GetRadius() + other->GetRadius();
}

bool CModel::PointsInside(const CModel* other, const CVector* local, int count) const
{
    const CRotation& mine = Turn();
    const CRotation& theirs = other->Turn();
    const float k = scale * hitScale;
    for (int i = 0; i < count; ++i) {
        const CVector p = Turned(mine, position + local[i] * k);
        if (other->Contains(theirs, p)) return true;
    }
    return false;
}

bool CModel::CornersInside(const CModel* other) const
{
    const CVector corners[8] = {
        {minX, minY, minZ}, {maxX, minY, minZ}, {maxX, maxY, minZ}, {minX, maxY, minZ},
        {minX, minY, maxZ}, {maxX, minY, maxZ}, {maxX, maxY, maxZ}, {minX, maxY, maxZ},
    };
    return PointsInside(other, corners, 8);
}

bool CModel::HitTest(CModel* other)
{
    if (SphereReject(other)) return false;
    if (other->HitTest(position)) return true;
    if (HitTest(other->position)) return true;
    return CornersInside(other) || other->CornersInside(this);
}

// Nine points of the face x = `x`: the middle row at the origin's z, then z = maxZ, then minZ.
bool CModel::XFaceInside(const CModel* other, float x) const
{
    const CVector points[9] = {
        {x, 0, 0},    {x, minY, 0},    {x, maxY, 0},    {x, 0, maxZ}, {x, minY, maxZ},
        {x, maxY, maxZ}, {x, 0, minZ}, {x, minY, minZ}, {x, maxY, minZ},
    };
    return PointsInside(other, points, 9);
}

// Nine points of the face z = `z`: the middle column at the origin's x, then x = maxX, then minX.
bool CModel::ZFaceInside(const CModel* other, float z) const
{
    const CVector points[9] = {
        {0, 0, z},    {0, minY, z},    {0, maxY, z},    {maxX, 0, z}, {maxX, minY, z},
        {maxX, maxY, z}, {minX, 0, z}, {minX, minY, z}, {minX, maxY, z},
    };
    return PointsInside(other, points, 9);
}

bool CModel::HitTestFront(CModel* other) { return !SphereReject(other) && XFaceInside(other, maxX); }

bool CModel::HitTestBack(CModel* other) { return !SphereReject(other) && XFaceInside(other, minX); }

bool CModel::HitTestRight(CModel* other) { return !SphereReject(other) && ZFaceInside(other, maxZ); }

bool CModel::HitTestLeft(CModel* other) { return !SphereReject(other) && ZFaceInside(other, minZ); }
