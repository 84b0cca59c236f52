/*
 * Poses a jointed figure and records its key frames as vertex positions. Solve turns a pose into
 * world transforms, GroupPositions applies them to the attached solids, and AddFrame stores the
 * result; both GroupMesh and GroupPositions walk the parts in attachment order, which keeps
 * vertices matched to triangles.
 */
#include "MdlSkeleton.h"
#include <algorithm>
#include <cmath>

int Rig::AddJoint(int parent, const Vec3& offset)
{
    // A parent must be added before its children, because Solve reads its transform in a single
    // forward pass.
    joints.push_back({parent, offset});
    return int(joints.size()) - 1;
}

void Rig::Attach(int joint, const Mesh& mesh, const Xform& place, int group)
{
    Part part{joint, group, {}};
    part.mesh.Append(mesh, place);
    parts.push_back(part);
}

Pose Rig::RestPose() const
{
    Pose pose;
    pose.angles.assign(joints.size(), Vec3());
    pose.shifts.assign(joints.size(), Vec3());
    return pose;
}

std::vector<Xform> Rig::Solve(const Pose& pose) const
{
    std::vector<Xform> world(joints.size());
    for (size_t j = 0; j < joints.size(); j++) {
        const Joint& joint = joints[j];
        const Xform local = Xform::At(joint.offset + pose.shifts[j], pose.angles[j]);
        world[j] = joint.parent < 0 ? local : world[joint.parent] * local;
    }
    return world;
}

Mesh Rig::GroupMesh(int group) const
{
    Mesh out;
    for (const Part& part : parts)
        if (part.group == group) out.Append(part.mesh, Xform());
    return out;
}

std::vector<Vec3> Rig::GroupPositions(int group, const std::vector<Xform>& world) const
{
    std::vector<Vec3> out;
    for (const Part& part : parts) {
        if (part.group != group) continue;
        for (const MeshVertex& v : part.mesh.verts) out.push_back(world[part.joint].Apply(v.p));
    }
    return out;
}

float LowestY(const std::vector<Vec3>& positions)
{
    // This value is also the result for an empty list.
    float low = 1e30f;
    for (const Vec3& p : positions) low = std::min(low, p.y);
    return low;
}

Vec3 ReachWithLimb(const Vec3& root, const Vec3& target, float upper, float lower, const Vec3& hint,
                   Xform& upperSegment, Xform& lowerSegment)
{
    const Vec3 d = Normalized(target - root);
    // Keeps the triangle solvable and the reach above zero: limbs of 5 and 5 reach from 0.01 to
    // 9.99.
    const float reach = std::clamp(Length(target - root), std::fabs(upper - lower) + 0.01f, upper + lower - 0.01f);
    // Law of cosines for the angle at the root. With limbs of 5 and 5 and a reach of 6 it gives
    // 0.6, putting the middle joint 3 along and 4 sideways.
    const float cosA = std::clamp((upper * upper + reach * reach - lower * lower) / (2 * upper * reach), -1.0f, 1.0f);
    Vec3 bend = Normalized(hint - d * Dot(hint, d));
    if (Length(bend) == 0) bend = Normalized(Cross(d, Vec3(0, 0, 1)));
    const Vec3 middle = root + d * (upper * cosA) + bend * (upper * std::sqrt(1 - cosA * cosA));
    const Vec3 end = root + d * reach;
    upperSegment = AlongSegment(root, middle, bend);
    lowerSegment = AlongSegment(middle, end, bend);
    return end;
}

void AddFrame(const Rig& rig, const std::string& name, const std::vector<Xform>& world,
              const std::vector<Figure*>& figures, bool grounded)
{
    // Group 0 must have vertices when `grounded` is set, or the lift becomes enormous.
    const float lift = grounded ? -LowestY(rig.GroupPositions(0, world)) : 0.0f;
    std::vector<Xform> lifted;
    for (const Xform& x : world) lifted.push_back(Xform::Translation(Vec3(0, lift, 0)) * x);
    for (size_t g = 0; g < figures.size(); g++) {
        if (figures[g]->mesh.verts.empty()) figures[g]->mesh = rig.GroupMesh(int(g));
        figures[g]->frames.push_back({name, rig.GroupPositions(int(g), lifted)});
    }
}
