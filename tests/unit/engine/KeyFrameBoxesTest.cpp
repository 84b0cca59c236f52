// The table of key frame boxes gives a draw the very box the walk over both key frames gives, bit
// for bit, or leaves it to the walk.
#include "KeyFrameBoxes.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace
{
const size_t VERTICES = 40;
const size_t STRIDE = VERTICES * 3;

struct Mesh
{
    CSharedArray<float> frames;
    CSharedArray<CMd2Triangle> triangles;
};

// Key frames of random corners, some coordinates repeated, out of range or not a number, and
// triangles whose first corners leave some vertices out.
Mesh RandomMesh(std::mt19937& random, size_t keyFrames)
{
    std::uniform_real_distribution<float> coordinate(-300, 300);
    std::uniform_int_distribution<int> pick(0, 19), vertex(0, VERTICES - 1);
    std::vector<float> frames(keyFrames * STRIDE);
    for (float& f : frames) {
        const int kind = pick(random);
        f = kind == 0 ? std::numeric_limits<float>::quiet_NaN() : kind == 1 ? 150000.0f : kind == 2 ? 12.5f
                                                                                             : coordinate(random);
    }
    std::vector<CMd2Triangle> triangles(60);
    for (CMd2Triangle& t : triangles)
        for (int c = 0; c < 3; c++) t.vertexIndex[c] = t.skinIndex[c] = static_cast<uint16_t>(vertex(random));
    return Mesh{std::move(frames), std::move(triangles)};
}

MeshBox WalkOver(const Mesh& mesh, size_t f0, size_t f1)
{
    return CKeyFrameBoxes::Walk(mesh.triangles, mesh.frames.data() + f0 * STRIDE, mesh.frames.data() + f1 * STRIDE);
}

bool SameBits(const MeshBox& a, const MeshBox& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

TEST(KeyFrameBoxes, JoinGivesTheWalksBoxForEveryPairOfKeyFrames)
{
    std::mt19937 random(5);
    for (int round = 0; round < 20; round++) {
        const Mesh mesh = RandomMesh(random, 6);
        const CKeyFrameBoxes table(mesh.frames, STRIDE, mesh.triangles);
        for (size_t f0 = 0; f0 < 6; f0++) {
            for (size_t f1 = 0; f1 < 6; f1++) {
                MeshBox box;
                ASSERT_TRUE(table.Join(mesh.frames, STRIDE, mesh.triangles, f0, f1, box)) << f0 << " " << f1;
                EXPECT_TRUE(SameBits(box, WalkOver(mesh, f0, f1))) << "round " << round << ", frames " << f0 << ", " << f1;
            }
        }
    }
}

// Where the table cannot answer for the walk it says so and leaves the box as it was.
TEST(KeyFrameBoxes, LeavesToTheWalkWhatTheTableCannotSettleTable)
{
    std::mt19937 random(9);
    const Mesh mesh = RandomMesh(random, 3);
    const Mesh copy{std::vector<float>(mesh.frames.begin(), mesh.frames.end()), mesh.triangles};
    // Key frame 0 reaches its least x at 0, key frame 1 at minus 0: which sign the walk keeps
    // depends on which triangle comes first.
    std::vector<float> zeros(2 * STRIDE, 5.0f);
    zeros[0] = 0.0f;
    zeros[STRIDE + 3] = -0.0f;
    std::vector<CMd2Triangle> twoCorners(2);
    twoCorners[0].vertexIndex[0] = 1;
    const Mesh tie{std::move(zeros), std::move(twoCorners)};

    struct Case
    {
        const char* what;
        const Mesh& made;
        const Mesh& asked;
        size_t stride, f0, f1;
        bool enabled;
    } cases[] = {
        {"the switch is off", mesh, mesh, STRIDE, 0, 1, false},
        {"another stride", mesh, mesh, STRIDE - 3, 0, 1, true},
        {"equal key frames in another array", mesh, copy, STRIDE, 0, 1, true},
        {"a key frame past the table", mesh, mesh, STRIDE, 1, 3, true},
        {"a zero and a minus zero tie", tie, tie, STRIDE, 0, 1, true},
    };
    for (const Case& c : cases) {
        const CKeyFrameBoxes table(c.made.frames, STRIDE, c.made.triangles);
        CKeyFrameBoxes::enabled = c.enabled;
        MeshBox box;
        box.minX = 7;
        EXPECT_FALSE(table.Join(c.asked.frames, c.stride, c.asked.triangles, c.f0, c.f1, box)) << c.what;
        EXPECT_EQ(box.minX, 7) << c.what;
        CKeyFrameBoxes::enabled = true;
    }
    // The tie comes out with the sign of the earlier triangle's corner: the order of the triangles,
    // which the two key frames' boxes no longer hold, decides.
    std::vector<CMd2Triangle> reversed(tie.triangles.begin(), tie.triangles.end());
    std::swap(reversed[0], reversed[1]);
    EXPECT_TRUE(std::signbit(WalkOver(tie, 0, 1).minX));
    EXPECT_FALSE(std::signbit(WalkOver(Mesh{tie.frames, std::move(reversed)}, 0, 1).minX));
}
