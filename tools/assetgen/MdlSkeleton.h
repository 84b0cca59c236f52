// A small skeleton of joints that carries rigid solids: each key frame gives every joint a
// rotation, and the solids follow their joints, so every frame shares one triangle list.
#pragma once
#include "MdlMesh.h"
#include <string>
#include <vector>

struct Joint
{
    int parent;  // -1 for the root
    Vec3 offset; // from the parent joint, in the parent's frame
};

// Joint rotations (Xform::Euler angles, degrees) and displacements (added to each joint's
// offset, in its parent's frame) for one frame.
struct Pose
{
    std::vector<Vec3> angles;
    std::vector<Vec3> shifts;
};

class Rig
{
public:
    int AddJoint(int parent, const Vec3& offset);
    // Attaches `mesh`, placed by `place` in the joint's frame, to joint `joint`, in a part group
    // (one group becomes one model file: the soldier's body and its gun share a rig).
    void Attach(int joint, const Mesh& mesh, const Xform& place = Xform(), int group = 0);

    Pose RestPose() const;
    // World transform of every joint for `pose`.
    std::vector<Xform> Solve(const Pose& pose) const;
    // The mesh of one group at rest (its skin coordinates and triangles are those of every frame).
    Mesh GroupMesh(int group) const;
    // Vertex positions of one group with the joints at `world`, in GroupMesh's vertex order.
    std::vector<Vec3> GroupPositions(int group, const std::vector<Xform>& world) const;

private:
    struct Part
    {
        int joint;
        int group;
        Mesh mesh;
    };
    std::vector<Joint> joints;
    std::vector<Part> parts;
};

// One key frame of a figure: its name (at most 15 characters) and the vertex positions.
struct KeyFrame
{
    std::string name;
    std::vector<Vec3> positions;
};

// An animated model ready for writing: the mesh and its key frames, in engine axes.
struct Figure
{
    Mesh mesh;
    std::vector<KeyFrame> frames;
};

// Lowest height of a set of positions.
float LowestY(const std::vector<Vec3>& positions);

// Places two limb segments from `root` so that their end reaches `target` when it can (else
// it points at it); the middle joint bends toward `hint`. Returns the end position.
Vec3 ReachWithLimb(const Vec3& root, const Vec3& target, float upper, float lower, const Vec3& hint,
                   Xform& upperSegment, Xform& lowerSegment);

// Appends one key frame to figures[g] for each part group g, with the joints at `world`;
// when `grounded` the whole frame is lifted so the lowest vertex of group 0 is at height 0.
void AddFrame(const Rig& rig, const std::string& name, const std::vector<Xform>& world,
              const std::vector<Figure*>& figures, bool grounded);
