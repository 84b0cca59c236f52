/*
 * Checks collision answers between models and from lines, by placing boxes whose overlap can be
 * worked out by hand. Box-to-box tests go through two stages that the distances here separate:
 * bounding spheres from GetRadius, then corner and centre points of one box looked up in the
 * other. The face tests look only at points on one side of the figure, and a line is walked in
 * steps along its length. Rotation and hitScale change the box stage, while the sphere ignores
 * hitScale, so the expected values depend on which stage decides.
 */
#include "Line.h"
#include "Model.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Gives a cube centred on height 0, so its extents are plus and minus half of size on each axis.
CModel Box(float x, float z, float size)
{
    return CModel(x, 0, z, size, size, size, CColor::Red());
}

}  // namespace

// Half sizes are 5, so at 10 apart the faces just touch and that counts as a hit. At 10.5 the
// spheres still overlap but no corner is inside, and at 17.4 even the spheres (2 * 8.66 = 17.32)
// are apart.
TEST(ModelHitTest, BoxesApartOnXTable)
{
    struct Case
    {
        float apart;
        bool hit;
    } cases[] = {{10, true}, {10.5f, false}, {9, true}, {17.4f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apart);
        CModel a = Box(0, 0, 10), b = Box(c.apart, 0, 10);
        EXPECT_EQ(a.HitTest(&b), c.hit);
        EXPECT_EQ(b.HitTest(&a), c.hit);
    }
}

TEST(ModelHitTest, RadiusUsesTheLargerExtentPerAxisAndScaleButNotHitScale)
{
    CModel m = Box(0, 0, 10);
    EXPECT_FLOAT_EQ(m.GetRadius(), std::sqrt(75.0f));
    // The box is now lopsided, -8 to 5 on x, so the radius must take 8 for that axis: 2 * sqrt(64
    // + 25 + 25), about 21.4. A hitScale of 4 leaves it unchanged.
    m.minX = -8;
    m.SetScale(2);
    m.hitScale = 4;
    EXPECT_FLOAT_EQ(m.GetRadius(), 2 * std::sqrt(64.0f + 25 + 25));
    CModel empty;
    EXPECT_EQ(empty.GetRadius(), 0);
    EXPECT_TRUE(empty.HitTest(CVector(0, 0, 0))) << "a zero box is a single point";
    EXPECT_FALSE(empty.HitTest(CVector(0.001f, 0, 0)));
}

TEST(ModelHitTest, ContainmentIsFoundThroughTheCentres)
{
    // The small box spans 18..22 on x and 8..12 on z, well inside the big one, whose own corners
    // and centre are all outside it. Both call orders must therefore look at the points of both
    // boxes.
    CModel big = Box(0, 0, 100), small = Box(20, 10, 4);
    EXPECT_TRUE(big.HitTest(&small));
    EXPECT_TRUE(small.HitTest(&big));
}

TEST(ModelHitTest, CrossingThinBoxesAreNotDetected)
{
    // A long bar along x and one along z crossing at (30, 0, 30), away from both centres.
    CModel alongX(0, 0, 30, 200, 4, 4, CColor::Red());
    // The bars share the space around (30, 0, 30), but corners sit at 100 along each bar and each
    // centre is 30 units from the crossing. No tested point of one bar lies in the other.
    CModel alongZ(30, 0, 0, 4, 4, 200, CColor::Red());
    EXPECT_FALSE(alongX.HitTest(&alongZ));
    EXPECT_FALSE(alongZ.HitTest(&alongX));
}

TEST(ModelHitTest, PointTestFollowsARotatedBox)
{
    CModel m = Box(0, 0, 10);
    // This point is 6.36 from the centre: inside the unturned corner, but past the 5-unit face
    // once a 45-degree turn brings that face across the diagonal.
    const CVector nearCorner(4.5f, 0, 4.5f);
    EXPECT_TRUE(m.HitTest(nearCorner));
    m.SetRotation(45);
    EXPECT_FALSE(m.HitTest(nearCorner));
    EXPECT_TRUE(m.HitTest(CVector(7, 0, 0))) << "the turned corner reaches 5 * sqrt(2) on x";
    CModel unturned = Box(0, 0, 10);
    EXPECT_TRUE(unturned.HitTest(nearCorner));
    // The point test just before has already used the old angle, so a rotation result kept from
    // then would show up here.
    unturned = m;
    EXPECT_FALSE(unturned.HitTest(nearCorner)) << "an assigned model turns as its source does";
    m.SetRotation(0);
    // Tips the box about x, so the rotation test covers more than the y angle; a point 4.9 up
    // still falls within the 5-unit half size.
    m.rotation.x = 90;
    EXPECT_TRUE(m.HitTest(CVector(0, 4.9f, 0)));
}

TEST(ModelHitTest, ApplyRotationTurnsAboutThePositionLikeGlRotate)
{
    CModel m;
    m.SetPosition(10, 0, 10);
    m.SetRotation(90);
    CVector p(20, 0, 10);  // one unit... ten units along local +x
    m.ApplyRotation(p);
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4) << "+x turned by 90 about y points to -z";
    // The point lies straight above the model's position, on the turning axis, so its height has
    // to survive the turn.
    const CVector q = m.RotatedPoint(CVector(10, 5, 10));
    EXPECT_NEAR(q.y, 5, 1e-5);
}

TEST(ModelHitTest, HitScaleGrowsTheBoxButNotTheSphere)
{
    CModel a = Box(0, 0, 10), b = Box(12, 0, 10);
    EXPECT_FALSE(a.HitTest(&b));
    // Doubles a's half size from 5 to 10, which takes in b's near face at 7. The centres are 12
    // apart, within the 17.32 that the spheres allow.
    a.hitScale = 2;
    EXPECT_TRUE(a.HitTest(&b));
    CModel far = Box(18, 0, 10);
    EXPECT_FALSE(a.HitTest(&far)) << "18 > 2 * 8.66: rejected by the spheres";
    // The point test is not limited by the sphere: 9.9 is beyond the radius of 8.66 but inside the
    // scaled half size of 10.
    EXPECT_TRUE(a.HitTest(CVector(9.9f, 0, 0)));
}

TEST(ModelHitTest, FaceTestsSampleOneFaceTable)
{
    // A 10-unit box at the origin; a block 4 units thick whose near side is 1 unit inside one face,
    // 6 units wide so that it holds the middle points of that face but no corner of it.
    struct Case
    {
        const char* name;
        float wallX, wallZ;
        bool front, back, right, left;
    } cases[] = {
        {"wall ahead (+x)", 6, 0, true, false, false, false},
        {"wall behind (-x)", -6, 0, false, true, false, false},
        {"wall at +z", 0, 6, false, false, true, false},
        {"wall at -z", 0, -6, false, false, false, true},
        {"wall out of reach", 11, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CModel figure = Box(0, 0, 10);
        // The axis the wall is shifted along gets the thickness of 4, the other the width of 6. A
        // wall at x = 6 thus spans 4..8 on x and -3..3 on z, clear of the figure's corners at 5.
        CModel wall(c.wallX, 0, c.wallZ, c.wallX != 0 ? 4 : 6, 40, c.wallZ != 0 ? 4 : 6, CColor::Grey());
        EXPECT_EQ(figure.HitTestFront(&wall), c.front);
        EXPECT_EQ(figure.HitTestBack(&wall), c.back);
        EXPECT_EQ(figure.HitTestRight(&wall), c.right);
        EXPECT_EQ(figure.HitTestLeft(&wall), c.left);
    }
}

TEST(ModelHitTest, FrontFollowsTheFacingAndIsOneSided)
{
    CModel figure = Box(0, 0, 10);
    CModel wall(0, 0, -6, 6, 40, 4, CColor::Grey());
    EXPECT_FALSE(figure.HitTestFront(&wall));
    figure.SetRotation(90);  // now facing -z
    EXPECT_TRUE(figure.HitTestFront(&wall));
    // A thin post between the front sample points is missed.
    CModel post(5, 0, 2.5f, 1, 40, 1, CColor::Grey());
    // The post covers z 2..3, between the front points at z = 0 and z = 5.
    CModel straight = Box(0, 0, 10);
    EXPECT_FALSE(straight.HitTestFront(&post));
    EXPECT_TRUE(straight.HitTest(&post)) << "the full test finds the post by its centre";
}

TEST(ModelHitTest, FaceTestsUseTheOriginNotTheBoxCentre)
{
    // Box from y = 0 to 20 (centre at 10); the middle front point stays at the origin's height.
    CModel figure;
    // Extents are set directly because the box constructor centres them on the position; here the
    // origin is at the figure's feet.
    figure.minX = -5; figure.maxX = 5; figure.minY = 0; figure.maxY = 20; figure.minZ = -5; figure.maxZ = 5;
    CModel ledge(6, 0, 0, 4, 2, 2, CColor::Grey());  // spans y -1..1, z -1..1 just ahead
    EXPECT_TRUE(figure.HitTestFront(&ledge));
    ledge.SetPosition(6, 10, 0);
    EXPECT_FALSE(figure.HitTestFront(&ledge)) << "no sample point at the box centre height";
}

TEST(LineHitTest, ExtentsRadiusAndStepping)
{
    // The line keeps thin extents of 1 on y and z, hence the radius sqrt(2500 + 1 + 1).
    CLine line(0, 0, 0, 100, CColor::Yellow());
    EXPECT_EQ(line.minX, -50);
    EXPECT_EQ(line.maxX, 50);
    EXPECT_EQ(line.minY, 1); EXPECT_EQ(line.maxY, 1);
    EXPECT_EQ(line.minZ, 1); EXPECT_EQ(line.maxZ, 1);
    EXPECT_FLOAT_EQ(line.GetRadius(), std::sqrt(2502.0f));

    // A size of 2 at 42.5 covers only 41.5..43.5 and holds no sample, while a size of 6 reaches
    // back to 39.5 and takes in the one near 40.
    struct Case
    {
        const char* name;
        float x, z, sizeX;
        bool hit;
    } cases[] = {
        {"box on a sample point", 40, 0, 2, true},
        {"box between two samples is stepped over", 42.5f, 0, 2, false},
        {"wide box", 42.5f, 0, 6, true},
        {"box beside the line", 40, 10, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CModel target(c.x, 0, c.z, c.sizeX, 10, 10, CColor::Red());
        EXPECT_EQ(line.HitTest(&target), c.hit);
    }
}

TEST(LineHitTest, TurnedLineLiesAlongZ)
{
    CLine line(0, 0, 0, 100, CColor::Yellow());
    line.SetRotation(90);
    CModel target(0, 0, -45, 4, 4, 4, CColor::Red());
    EXPECT_TRUE(line.HitTest(&target));
    target.SetPosition(45, 0, 0);
    EXPECT_FALSE(line.HitTest(&target));
    // A model is not found by its corners on the line: only line points in the model count.
    CModel big(0, 0, 0, 300, 300, 300, CColor::Red());
    EXPECT_TRUE(line.HitTest(&big));
}

TEST(LineHitTest, FarOutLinesStillEnd)
{
    // Neighbouring floats are 64 apart at 1e9, so a small step added to such a coordinate is lost.
    // What matters is that HitTest returns at all.
    CLine line(1e9f, 0, 0, 100, CColor::Yellow());
    CModel target(1e9f + 500, 0, 0, 4, 4, 4, CColor::Red());
    target.hitScale = 1;
    line.maxX = 1e9f;  // the walk would need more steps than a float can count
    EXPECT_FALSE(line.HitTest(&target));
}
