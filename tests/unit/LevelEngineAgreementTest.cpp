// The level check's picture of walls, doors and the force field against the engine's own models:
// the same boxes built the way the level start builds them, the same hit tests, the same motion.
#include "Door.h"
#include "LevelScene.h"
#include "Motion.h"
#include "Model.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace {

LevelScene CommittedScene(int level)
{
    return BuildLevelScene(level, ReadLevelFile(std::string(LEVEL_SOURCE_DIR) + "/level" + std::to_string(level) + ".txt"));
}

// A wall as the level start builds it from its record.
std::unique_ptr<CModel> EngineWall(const LevelWall& wall)
{
    const GroundBox& b = wall.box;
    auto model = std::make_unique<CModel>(b.cx, (b.minY + b.maxY) / 2, b.cz, 2 * b.halfX, b.maxY - b.minY, 2 * b.halfZ,
                                          CColor::Black());
    model->Rotate(b.angle);
    return model;
}

// Points `margin` inside and outside each corner of the box, at mid height.
std::vector<CVector> AroundCorners(const GroundBox& box, float margin)
{
    std::vector<CVector> points;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            for (float m : {-margin, margin}) {
                float x, z;
                BoxPoint(box, sx * (box.halfX + m), sz * (box.halfZ + m), x, z);
                points.push_back(CVector(x, (box.minY + box.maxY) / 2, z));
            }
    return points;
}

// Ticks of 33, 33 and 34 ms, as the main loop counts game time.
int NextTime(int time, int tick)
{
    return time + (tick % 3 == 2 ? 34 : 33);
}

} // namespace

TEST(LevelEngineAgreement, WallsHoldTheSamePointsAsTheEngineBoxes)
{
    for (int level = 1; level <= 3; level++) {
        for (const LevelWall& wall : CommittedScene(level).walls) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " record " << wall.line);
            const std::unique_ptr<CModel> model = EngineWall(wall);
            for (const CVector& p : AroundCorners(wall.box, 2))
                ASSERT_EQ(model->HitTest(p), BoxContains3(wall.box, p.x, p.y, p.z)) << p.x << ", " << p.z;
        }
    }
}

TEST(LevelEngineAgreement, OpenDoorsStandWhereTheCheckPutsThem)
{
    for (int level = 1; level <= 3; level++) {
        for (int d = 0; d < DOOR_COUNT; d++) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " door " << d);
            const DoorLayout& layout = FindLevelLayout(level)->doors[d];
            CDoor door;
            door.SetStatus(0);
            door.Stop();
            door.SetSize(layout.sizeX, layout.sizeY, layout.sizeZ);
            door.SetPosition(layout.position.x, layout.position.y, layout.position.z);
            door.SetPositions(CVector(layout.open.x, layout.open.y, layout.open.z),
                              CVector(layout.closed.x, layout.closed.y, layout.closed.z));
            for (const CVector& p : AroundCorners(DoorBox(layout, false), 15))
                EXPECT_EQ(door.HitTest(p), BoxContains3(DoorBox(layout, false), p.x, p.y, p.z));
            door.Open();
            int time = 1000;
            door.Update(time);
            for (int tick = 0; tick < 300 && door.GetSpeed() > 0; tick++) door.Update(time = NextTime(time, tick));
            ASSERT_EQ(door.GetSpeed(), 0);
            // The slide stops at its target or up to one tick beyond it.
            for (const CVector& p : AroundCorners(DoorBox(layout, true), 15))
                EXPECT_EQ(door.HitTest(p), BoxContains3(DoorBox(layout, true), p.x, p.y, p.z)) << p.x << ", " << p.z;
        }
    }
}

TEST(LevelEngineAgreement, ForceFieldSlidesAsReplayed)
{
    for (int level = 1; level <= 3; level++) {
        SCOPED_TRACE(level);
        const LevelScene scene = CommittedScene(level);
        const LevelLayout& layout = *scene.layout;
        const ForceFieldLayout& f = layout.forceField;
        const float speed = level == 3 ? kBonusTrapFieldSpeed : f.speed;
        std::vector<std::unique_ptr<CModel>> walls;
        for (const LevelWall& wall : scene.walls) walls.push_back(EngineWall(wall));

        CModel field(f.centre.x, f.centre.y, f.centre.z, f.sizeX, f.sizeY, f.sizeZ, CColor::Red());
        field.SetRotation(f.rotation);
        field.SetDirection(f.direction);
        field.SetSpeed(speed);
        const int ticks = 1500;
        int time = 1000, turns = 0;
        float lo = 1e9f, hi = -1e9f;
        const bool alongX = f.direction == 0;
        field.Update(time);
        for (int tick = 0; tick < ticks; tick++) {
            field.Update(time = NextTime(time, tick));
            for (const auto& wall : walls)
                if (field.HitTestFront(wall.get()) || field.HitTestBack(wall.get())) {
                    field.SetDirection(field.GetDirection() + 180);
                    turns++;
                    break;
                }
            const float along = alongX ? field.GetX() : field.GetZ();
            lo = std::min(lo, along);
            hi = std::max(hi, along);
        }
        const SlideReport replay = SimulateSlide(ForceFieldBox(layout), f.direction, speed, scene.walls, ticks);
        const GroundBox start = ForceFieldBox(layout);
        float minX, maxX, minZ, maxZ;
        BoxBounds(start, minX, maxX, minZ, maxZ);
        const float halfAlong = alongX ? (maxX - minX) / 2 : (maxZ - minZ) / 2;
        EXPECT_NEAR(lo, (alongX ? replay.minX : replay.minZ) + halfAlong, replay.step + 1);
        EXPECT_NEAR(hi, (alongX ? replay.maxX : replay.maxZ) - halfAlong, replay.step + 1);
        EXPECT_NEAR(turns, replay.turns, 1);
        EXPECT_GE(turns, 2);
    }
}
