// The fixed objects of each level as the tables give them.
#include "LevelLayout.h"
#include "LevelScene.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

TEST(LevelLayout, OnlyLevelsOneToThreeExist)
{
    EXPECT_EQ(FindLevelLayout(0), nullptr);
    EXPECT_EQ(FindLevelLayout(4), nullptr);
    const char* files[] = {"level1.txt", "level2.txt", "level3.txt"};
    // Levels count from 1 but the array from 0, so level 1 is held against files[0].
    for (int level = 1; level <= 3; level++) {
        const LevelLayout* layout = FindLevelLayout(level);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->level, level);
        EXPECT_STREQ(layout->levelFile, files[level - 1]);
    }
    // Level 3 gives a null pointer for its music, not an empty string, so a caller has to test for
    // it before using the name.
    EXPECT_EQ(FindLevelLayout(3)->musicFile, nullptr);
}

// Width of the way a door leaves free once open: the part of its closed place it has slid off.
static float ClearPassage(const DoorLayout& door)
{
    float minX, maxX, minZ, maxZ, oMinX, oMaxX, oMinZ, oMaxZ;
    BoxBounds(DoorBox(door, false), minX, maxX, minZ, maxZ);
    BoxBounds(DoorBox(door, true), oMinX, oMaxX, oMinZ, oMaxZ);
    // The way is measured along the closed door's longer ground side. The open box is measured
    // along that same axis even where the door has turned and its own long side runs the other
    // way.
    const bool alongX = maxX - minX > maxZ - minZ;
    const float lo = alongX ? minX : minZ, hi = alongX ? maxX : maxZ;
    const float openLo = alongX ? oMinX : oMinZ, openHi = alongX ? oMaxX : oMaxZ;
    // The overlap of the closed and the open place. A closed span of -300 to 300 and an open one
    // of 200 to 800 overlap by 100, which leaves 500 free. Without the floor at 0, a door that
    // slid clear of its place would get a negative overlap and a passage wider than the door.
    const float covered = std::max(0.0f, std::min(hi, openHi) - std::max(lo, openLo));
    return hi - lo - covered;
}

TEST(LevelLayout, OpenDoorsLeavePassagesTable)
{
    const struct { int level; int door; float passage; } cases[] = {
        {1, DOOR_BLUE, 500}, {1, DOOR_YELLOW, 500}, {1, DOOR_RED, 500},
        {2, DOOR_BLUE, 500}, {2, DOOR_YELLOW, 660}, {2, DOOR_RED, 350},
        {3, DOOR_BLUE, 400}, {3, DOOR_YELLOW, 400}, {3, DOOR_RED, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " door " << c.door);
        const DoorLayout& door = FindLevelLayout(c.level)->doors[c.door];
        EXPECT_NEAR(ClearPassage(door), c.passage, 0.01);
        EXPECT_EQ(door.sizeY, 300);
    }
}

TEST(LevelLayout, BonusPicksShareTheKeyRowOutTable)
{
    for (int pick = 0; pick < 3; pick++) {
        SCOPED_TRACE(pick);
        const BonusPick& p = BonusPickLayout(pick);
        std::vector<float> xs = {p.blueKeyX, p.redKeyX, p.yellowKeyX};
        std::sort(xs.begin(), xs.end());
        // Sorting drops which colour lies where, so this holds only that the three keys fill the
        // same three places in each pick.
        EXPECT_EQ(xs, (std::vector<float>{-1420, -1155, -845}));
    }
    EXPECT_EQ(BonusPickLayout(0).shownDoor, DOOR_RED);
    EXPECT_EQ(BonusPickLayout(1).shownDoor, DOOR_BLUE);
    EXPECT_EQ(BonusPickLayout(2).shownDoor, DOOR_YELLOW);
    EXPECT_FLOAT_EQ(BonusPickLayout(2).yellowKeyX, -1420);
}
