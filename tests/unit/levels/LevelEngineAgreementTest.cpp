// The level check's picture of walls, doors and the force field against the engine's own models:
// the same boxes built the way the level start builds them, the same hit tests, the same motion.
#include "Door.h"
#include "LevelScene.h"
#include "Motion.h"
#include "Model.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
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

struct EngineSlide
{
    float lo = 1e9f, hi = -1e9f;  // range of the centre along the way it slides
    int turns = 0;
};

// The engine's model moved by its own update at game-time ticks, turned back by the rule that
// bounces the force field and the trigger boxes off walls.
EngineSlide SlideInEngine(CModel& box, const LevelScene& scene, bool alongX, int ticks)
{
    std::vector<std::unique_ptr<CModel>> walls;
    for (const LevelWall& wall : scene.walls) walls.push_back(EngineWall(wall));
    EngineSlide slide;
    int time = 1000;
    box.Update(time);
    for (int tick = 0; tick < ticks; tick++) {
        box.Update(time = NextTime(time, tick));
        for (const auto& wall : walls)
            if (box.HitTestFront(wall.get()) || box.HitTestBack(wall.get())) {
                box.SetDirection(box.GetDirection() + 180);
                slide.turns++;
                break;
            }
        const float along = alongX ? box.GetX() : box.GetZ();
        slide.lo = std::min(slide.lo, along);
        slide.hi = std::max(slide.hi, along);
    }
    return slide;
}

void ExpectSameSlide(CModel& model, const LevelScene& scene, const GroundBox& box, float direction, float speed)
{
    const int ticks = 1500;
    const bool alongX = std::fabs(std::cos(direction * 3.14159265f / 180)) > 0.5f;
    const EngineSlide engine = SlideInEngine(model, scene, alongX, ticks);
    const SlideReport replay = SimulateSlide(box, direction, speed, scene.walls, ticks);
    float minX, maxX, minZ, maxZ;
    BoxBounds(box, minX, maxX, minZ, maxZ);
    const float half = alongX ? (maxX - minX) / 2 : (maxZ - minZ) / 2;
    EXPECT_NEAR(engine.lo, (alongX ? replay.minX : replay.minZ) + half, replay.step + 1);
    EXPECT_NEAR(engine.hi, (alongX ? replay.maxX : replay.maxZ) - half, replay.step + 1);
    EXPECT_NEAR(engine.turns, replay.turns, 1);
    EXPECT_GE(engine.turns, 2);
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
        const ForceFieldLayout& f = scene.layout->forceField;
        const float speed = level == 3 ? kBonusTrapFieldSpeed : f.speed;
        CModel field(f.centre.x, f.centre.y, f.centre.z, f.sizeX, f.sizeY, f.sizeZ, CColor::Red());
        field.SetRotation(f.rotation);
        field.SetDirection(f.direction);
        field.SetSpeed(speed);
        ExpectSameSlide(field, scene, ForceFieldBox(*scene.layout), f.direction, speed);
    }
}

TEST(LevelEngineAgreement, TriggerBoxesSlideAsReplayed)
{
    const LevelScene scene = CommittedScene(3);
    int moving = 0;
    for (const TriggerBox& t : scene.triggers) {
        if (t.speed <= 0) continue;
        SCOPED_TRACE(t.line);
        moving++;
        const GroundBox& b = t.box;
        CModel box(b.cx, (b.minY + b.maxY) / 2, b.cz, 2 * b.halfX, b.maxY - b.minY, 2 * b.halfZ, CColor::Blue());
        box.Rotate(b.angle);
        box.SetDirection(box.GetRotation());
        box.SetSpeed(t.speed);
        ExpectSameSlide(box, scene, b, b.angle, t.speed);
    }
    EXPECT_GT(moving, 0);
}
