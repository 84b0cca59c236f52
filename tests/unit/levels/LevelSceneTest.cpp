// Records turned into what the level start builds, level by level.
#include "LevelScene.h"
#include <gtest/gtest.h>

TEST(LevelScene, RecordCodesBuildByLevelTable)
{
    // The same code builds different objects by level: code 2 is a thing in level 1 and a trigger
    // in level 3. A record that is turned down adds one problem and no object.
    const struct { const char* name; int level; LevelRecord record; size_t walls, things, triggers, problems; } cases[] = {
        {"wall in level 1", 1, {1, 0, 150, 2000, 4000, 300, 100, 0, 2}, 1, 0, 0, 0},
        {"imp in level 1", 1, {2, 500, 0, -300, 0, 0, 0, 0, 0}, 0, 1, 0, 0},
        {"teleport box in level 3", 3, {2, 500, 0, -300, 0, 0, 0, 0, 0}, 0, 0, 1, 0},
        {"imp-spawn box in level 3", 3, {3, 500, 100, -300, 150, 200, 150, 90, 0}, 0, 0, 1, 0},
        {"saw blade ignored in level 3", 3, {6, 4600, 122, 0, 0, 0, 0, -250, 300}, 0, 0, 0, 1},
        {"unknown code in level 2", 2, {9, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 1},
        {"code 0 in level 1", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 1},
        {"wall of negative width left out", 1, {1, 0, 150, 2000, -4000, 300, 100, 0, 2}, 0, 0, 0, 1},
        {"flat wall left out in level 3", 3, {1, 0, 150, 2000, 100, 0, 100, 0, 0}, 0, 0, 0, 1},
        {"trigger box sizes are not a wall's", 3, {2, 500, 0, -300, 0, 0, 0, 0, 0}, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is built from this one record alone, so the counts below can come only from it
        // and from what the level itself adds.
        const LevelScene scene = BuildLevelScene(c.level, {c.record});
        EXPECT_EQ(scene.walls.size(), c.walls);
        // Levels 1 and 2 also hold their three keys and the shotgun.
        EXPECT_EQ(scene.things.size(), c.things + (c.level == 3 ? 0 : 4));
        EXPECT_EQ(scene.triggers.size(), c.triggers);
        EXPECT_EQ(scene.problems.size(), c.problems);
    }
}

TEST(LevelScene, FieldsLandWhereTheLevelStartPutsThem)
{
    // The fields after the code are the centre, the three sizes, the angle and a last value whose
    // use depends on the code. Sizes are halved for the box: 4000 and 100 give 2000 and 50. Height
    // 300 about a centre at y 150 gives 0 to 300.
    const LevelScene one = BuildLevelScene(1, {{1, 0, 150, 2000, 4000, 300, 100, 180, 2}});
    ASSERT_EQ(one.walls.size(), 1u);
    const LevelWall& wall = one.walls[0];
    EXPECT_EQ(wall.status, 2);
    EXPECT_EQ(wall.angle, 180);
    EXPECT_FLOAT_EQ(wall.box.halfX, 2000);
    EXPECT_FLOAT_EQ(wall.box.halfZ, 50);
    EXPECT_FLOAT_EQ(wall.box.minY, 0);
    EXPECT_FLOAT_EQ(wall.box.maxY, 300);
    EXPECT_EQ(wall.line, 1);

    // The bonus level never sets a wall's status; a trigger box's status comes from its code.
    const LevelScene three = BuildLevelScene(3, {{1, 0, 150, 0, 100, 300, 400, 0, 2}, {3, 10, 100, 20, 150, 200, 150, 90, 250}});
    ASSERT_EQ(three.walls.size(), 1u);
    EXPECT_EQ(three.walls[0].status, 0);
    ASSERT_EQ(three.triggers.size(), 1u);
    EXPECT_EQ(three.triggers[0].status, 2);
    // For a trigger box the record's last value is a speed, where level 1 reads a wall's status
    // from that place.
    EXPECT_FLOAT_EQ(three.triggers[0].speed, 250);
    EXPECT_FLOAT_EQ(three.triggers[0].box.angle, 90);
    EXPECT_EQ(three.triggers[0].line, 2);

    // Keys in blue, yellow, red order with statuses 1, 3, 2, then the shotgun of status 3.
    const LevelScene two = BuildLevelScene(2, {});
    // The loop below indexes four things, so a wrong count has to end the test here.
    ASSERT_EQ(two.things.size(), 4u);
    const int statuses[] = {1, 3, 2, 3};
    for (int i = 0; i < 4; i++) EXPECT_EQ(two.things[i].extra, statuses[i]);
    EXPECT_EQ(two.things[3].kind, THING_SHOTGUN);
    EXPECT_FLOAT_EQ(two.things[3].x, -950);
    EXPECT_FLOAT_EQ(two.things[3].z, 3250);
    // A level number without a layout is reported as a problem even when there are no records to
    // build.
    EXPECT_FALSE(BuildLevelScene(4, {}).problems.empty());
}
