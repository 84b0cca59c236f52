// The ground geometry, walking grid and hazard replay under the level check.
#include "Motion.h"
#include "Reachability.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

GroundBox Box(float cx, float cz, float sizeX, float sizeZ, float angle)
{
    return {cx, cz, sizeX / 2, sizeZ / 2, angle, 0, 300};
}

LevelWall WallOf(const GroundBox& box)
{
    return {box, 0, 1, int(box.angle)};
}

} // namespace

TEST(LevelGeometry, PointInTurnedBoxTable)
{
    const struct { const char* name; GroundBox box; float x, z; bool inside; } cases[] = {
        {"centre", Box(0, 0, 100, 20, 0), 0, 0, true},
        {"on the edge counts", Box(0, 0, 100, 20, 0), 50, 10, true},
        {"just outside", Box(0, 0, 100, 20, 0), 50.5f, 0, false},
        {"turned 180 covers the same ground", Box(0, 0, 100, 20, 180), 45, -9, true},
        {"turned 90 runs along z", Box(0, 0, 100, 20, 90), 0, 45, true},
        {"turned 90 no longer covers x", Box(0, 0, 100, 20, 90), 45, 0, false},
        {"corner of the unturned box left out by 45 degrees", Box(0, 0, 100, 100, 45), 45, 45, false},
        {"axis point still inside at 45 degrees", Box(0, 0, 100, 100, 45), 60, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoxContains(c.box, c.x, c.z), c.inside);
        EXPECT_EQ(BoxDistance(c.box, c.x, c.z) == 0, c.inside);
    }
    EXPECT_FLOAT_EQ(BoxDistance(Box(0, 0, 100, 20, 0), 53, 14), 5);
}

TEST(LevelGeometry, DoorTurnsAsItOpensTable)
{
    // The turn about y that Open() leaves: the travel angle, plus 90 unless it is exactly 180.
    const struct { const char* name; float openX, openZ; float angle; } cases[] = {
        {"toward smaller x keeps 180", -500, 0, 180},
        {"toward smaller z ends at 180", 0, -500, 180},
        {"toward larger z ends at 0", 0, 500, 0},
        {"toward larger x ends at 90", 500, 0, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DoorLayout door = {600, 300, 75, {0, 140, 0}, {c.openX, 140, c.openZ}, {0, 140, 0}, {0, 0, 255}};
        const GroundBox open = DoorBox(door, true);
        EXPECT_NEAR(std::fmod(open.angle + 360, 360), c.angle, 1e-3);
        EXPECT_FLOAT_EQ(open.cx, c.openX);
        EXPECT_FLOAT_EQ(open.cz, c.openZ);
        EXPECT_EQ(DoorBox(door, false).angle, 0);
    }
}

TEST(LevelGeometry, FootprintPassesOnlyGapsWideEnoughTable)
{
    // A wall across a 2000-wide floor, with a gap of the given width in the middle.
    const FloorLayout floor = {2000, 2000, 0, 0};
    const struct { float gap; bool through; } cases[] = {
        {100, false}, {2 * kPlayerRadius - 10, false}, {2 * kPlayerRadius + 30, true}, {500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        WalkGrid grid(floor, 10, 0);
        const float half = c.gap / 2;
        grid.Block(Box(-(1000 + half) / 2, 0, 1000 - half, 60, 180), kPlayerRadius);
        grid.Block(Box((1000 + half) / 2, 0, 1000 - half, 60, 180), kPlayerRadius);
        grid.Flood(0, -500);
        EXPECT_TRUE(grid.Reached(0, -500));
        EXPECT_EQ(grid.Reached(0, 500), c.through);
        EXPECT_FALSE(grid.ReachedOffFloor());
    }
}

TEST(LevelGeometry, BlockedStartReachesNothingAndOpenFloorLeaksOff)
{
    const FloorLayout floor = {1000, 1000, 0, 0};
    WalkGrid walled(floor, 10, 50);
    walled.Block(Box(0, 0, 200, 200, 0), kPlayerRadius);
    walled.Flood(0, 0);
    EXPECT_FALSE(walled.Reached(0, 0));
    EXPECT_FALSE(walled.ReachedWithin(300, 300, 1000));

    WalkGrid open(floor, 10, 50);
    open.Flood(5, 5);
    EXPECT_TRUE(open.ReachedOffFloor());
    // Walks go along the grid's rows and columns.
    EXPECT_FLOAT_EQ(open.WalkLength(205, 105, 1), 300);
    EXPECT_FLOAT_EQ(open.WalkLength(5, 5, 1), 0);
    EXPECT_FLOAT_EQ(walled.WalkLength(300, 300, 50), -1);
}

TEST(LevelGeometry, SawBladeReplayTable)
{
    const struct { const char* name; float x, speed; float minX, maxX; bool turnsEveryTick; } cases[] = {
        {"inside its track swings between the ends", 4600, 300, 4340, 4860, false},
        {"beyond the far end turns every tick", 5000, 300, 5000, 5010, true},
        {"before the near end turns every tick", 4000, 300, 4000, 4010, true},
    };
    const int ticks = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SawReport r = SimulateSaw(c.x, c.speed, ticks, kSawTrackMinX, kSawTrackMaxX);
        EXPECT_GE(r.minX, c.minX);
        EXPECT_LE(r.maxX, c.maxX);
        EXPECT_EQ(r.turns == ticks, c.turnsEveryTick) << r.turns;
        EXPECT_GT(r.turns, 0);
    }
}

TEST(LevelGeometry, SlideTurnsAtWallsAtBothEnds)
{
    // A slab 50 by 965 like the force field, between walls 1000 apart along x.
    GroundBox slab = Box(0, 0, 50, 965, 0);
    slab.minY = 0; slab.maxY = 300;
    const std::vector<LevelWall> walls = {WallOf(Box(-550, 0, 100, 1200, 0)), WallOf(Box(550, 0, 100, 1200, 0))};
    const SlideReport r = SimulateSlide(slab, 0, 200, walls, 600);
    EXPECT_FALSE(r.touchesAtStart);
    EXPECT_FALSE(r.turnsTwiceInARow);
    EXPECT_GE(r.turns, 4);
    EXPECT_GE(r.minX, -500 - r.step - 1);
    EXPECT_LE(r.maxX, 500 + r.step + 1);
    EXPECT_FLOAT_EQ(r.minZ, -482.5f);

    // Coming toward a point 300 ahead of its front face at 200 units per second: 45 ticks.
    EXPECT_EQ(TicksUntilNear(slab, 0, 200, walls, 325, 0, 0, 100), 45);
    EXPECT_EQ(TicksUntilNear(slab, 0, 200, walls, 325, 0, 0, 30), -1);

    // Starting with its front face inside a wall, it turns every tick.
    const std::vector<LevelWall> tight = {WallOf(Box(40, 0, 60, 1200, 0))};
    const SlideReport stuck = SimulateSlide(slab, 0, 200, tight, 10);
    EXPECT_TRUE(stuck.touchesAtStart);
    EXPECT_TRUE(stuck.turnsTwiceInARow);

    // A wall that only the slab's middle would cross, between its sample points, is passed through.
    const std::vector<LevelWall> between = {WallOf(Box(300, 240, 60, 100, 0))};
    EXPECT_EQ(SimulateSlide(slab, 0, 200, between, 60).turns, 0);
}
