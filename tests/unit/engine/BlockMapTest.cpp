// The block map hands back, in list order, every wall a model's hit tests could find.
#include "BlockMap.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <random>

namespace
{
struct Walls
{
    CModelList list;
    ~Walls() { list.Delete(); }
};

// Walls of many sizes and turns scattered over a floor, and the four long outer walls.
void Scatter(CModelList& list, std::mt19937& random, int count)
{
    std::uniform_real_distribution<float> place(-6000, 6000), size(20, 1500), turn(0, 360);
    for (float s : {-5900.0f, 5900.0f}) {
        list.push_back(new CModel(0, 150, s, 12000, 300, 150, CColor::Black()));
        list.push_back(new CModel(s, 150, 0, 150, 300, 11700, CColor::Black()));
    }
    for (int i = 0; i < count; i++) {
        auto* wall = new CModel(place(random), 150, place(random), size(random), 300, size(random) / 8, CColor::Black());
        wall->Rotate(turn(random));
        list.push_back(wall);
    }
}
} // namespace

TEST(BlockMap, HandsBackEveryWallAModelCanHitInListOrder)
{
    std::mt19937 random(7);
    Walls walls;
    Scatter(walls.list, random, 2000);
    CBlockMap map;
    map.Build(walls.list);
    ASSERT_TRUE(map.Describes(walls.list));
    std::uniform_real_distribution<float> place(-6500, 6500), size(1, 400);
    size_t handedBack = 0;
    for (int q = 0; q < 400; q++) {
        CModel mover(place(random), 50, place(random), size(random), 100, size(random), CColor::Red());
        mover.Rotate(static_cast<float>(q));
        const std::vector<CModel*>& near = map.Near(mover);
        handedBack += near.size();
        auto at = near.begin();
        for (CModel* wall : walls.list) {
            const bool listed = at != near.end() && *at == wall;
            if (listed) ++at;
            else EXPECT_FALSE(mover.HitTest(wall) || mover.HitTestFront(wall) || mover.HitTestBack(wall)) << q;
        }
        EXPECT_EQ(at, near.end()) << "candidates out of list order, query " << q;
    }
    EXPECT_LT(handedBack, 400u * walls.list.size() / 10) << "the grid should leave most walls out";
}

TEST(BlockMap, ARectangleQueryTakesEveryWallWhoseExtentsReachIt)
{
    std::mt19937 random(11);
    Walls walls;
    Scatter(walls.list, random, 500);
    CBlockMap map;
    map.Build(walls.list);
    std::uniform_real_distribution<float> place(-6500, 6500), size(0, 900);
    for (int q = 0; q < 300; q++) {
        const float x = place(random), z = place(random), w = size(random), d = size(random);
        const std::vector<CModel*>& near = map.Near(x, x + w, z, z + d);
        for (CModel* wall : walls.list) {
            const bool reaches = wall->GetMaxX() >= x && x + w >= wall->GetMinX() && wall->GetMaxZ() >= z &&
                                 z + d >= wall->GetMinZ();
            if (reaches) {
                EXPECT_NE(std::find(near.begin(), near.end(), wall), near.end()) << q;
            }
        }
    }
}

TEST(BlockMap, TheSwitchAndUnplaceableQueriesGiveTheWholeList)
{
    Walls walls;
    std::mt19937 random(3);
    Scatter(walls.list, random, 50);
    CBlockMap map;
    map.Build(walls.list);
    const std::vector<CModel*> all(walls.list.begin(), walls.list.end());
    EXPECT_EQ(map.Near(NAN, 0, 0, 0), all);
    EXPECT_EQ(map.Near(-INFINITY, INFINITY, -1, 1), all);
    EXPECT_TRUE(map.Near(1e6f, 1e6f + 1, 1e6f, 1e6f + 1).empty()) << "far off the floor";
    CBlockMap::enabled = false;
    const std::vector<CModel*> plain = map.Near(1e6f, 1e6f + 1, 1e6f, 1e6f + 1);
    CBlockMap::enabled = true;
    EXPECT_EQ(plain, all);

    CModelList empty;
    map.Build(empty);
    EXPECT_TRUE(map.Describes(empty));
    EXPECT_FALSE(map.Describes(walls.list));
    EXPECT_TRUE(map.Near(0, 1, 0, 1).empty());
}
