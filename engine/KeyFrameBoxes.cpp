#include "KeyFrameBoxes.h"
#include <cmath>
#include <vector>

bool CKeyFrameBoxes::enabled = true;

CKeyFrameBoxes::CKeyFrameBoxes(const CSharedArray<float>& frames, size_t stride,
                               const CSharedArray<CMd2Triangle>& triangles)
    : frames(frames), triangles(triangles), stride(stride)
{
    if (stride == 0) return;
    std::vector<MeshBox> each(frames.size() / stride);
    for (size_t f = 0; f < each.size(); f++) {
        const float* frame = frames.data() + f * stride;
        for (const CMd2Triangle& t : triangles) each[f].Widen(frame + 3 * t.vertexIndex[0]);
    }
    boxes = std::move(each);
}

MeshBox CKeyFrameBoxes::Walk(const CSharedArray<CMd2Triangle>& triangles, const float* a, const float* b)
{
    MeshBox box;
    for (const CMd2Triangle& t : triangles) {
        box.Widen(a + 3 * t.vertexIndex[0]);
        box.Widen(b + 3 * t.vertexIndex[0]);
    }
    return box;
}

namespace
{
// Equal values of different bits are only a zero and a minus zero.
bool Ambiguous(float a, float b)
{
    return a == b && std::signbit(a) != std::signbit(b);
}

bool JoinMin(float a, float b, float& out)
{
    if (Ambiguous(a, b)) return false;
    out = b < a ? b : a;
    return true;
}

bool JoinMax(float a, float b, float& out)
{
    if (Ambiguous(a, b)) return false;
    out = b > a ? b : a;
    return true;
}
} // namespace

bool CKeyFrameBoxes::Join(const CSharedArray<float>& frames, size_t stride,
                          const CSharedArray<CMd2Triangle>& triangles, size_t f0, size_t f1, MeshBox& box) const
{
    if (!enabled || stride != this->stride || frames.data() != this->frames.data() ||
        triangles.data() != this->triangles.data() || f0 >= boxes.size() || f1 >= boxes.size())
        return false;
    const MeshBox& a = boxes[f0];
    const MeshBox& b = boxes[f1];
    MeshBox joined;
    const bool settled = JoinMin(a.minX, b.minX, joined.minX) && JoinMax(a.maxX, b.maxX, joined.maxX) &&
                         JoinMin(a.minY, b.minY, joined.minY) && JoinMax(a.maxY, b.maxY, joined.maxY) &&
                         JoinMin(a.minZ, b.minZ, joined.minZ) && JoinMax(a.maxZ, b.maxZ, joined.maxZ);
    if (settled) box = joined;
    return settled;
}
