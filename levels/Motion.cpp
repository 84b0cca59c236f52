/*
 * Replays moving hazards in fixed ticks. A Slider moves its box first and then tests the two faces
 * across its local x axis against the walls; TicksUntilNear and SimulateSlide drive it and record
 * when it comes near or what it sweeps. Saw blades need no walls and follow their track ends
 * alone.
 */
#include "Motion.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265359;

// The nine points of the face at local x = `faceX`: centre and both z ends, at three heights.
bool FaceInWall(const GroundBox& box, float faceX, const std::vector<LevelWall>& walls, const WallIndex& index)
{
    const float midY = (box.minY + box.maxY) / 2;
    const float heights[3] = {midY, box.minY, box.maxY};
    const float sides[3] = {0, box.halfZ, -box.halfZ};
    for (float side : sides) {
        float x, z;
        BoxPoint(box, faceX, side, x, z);
        const auto inWall = [&](uint32_t w) {
            for (float y : heights)
                if (BoxContains3(walls[w].box, x, y, z)) return true;
            return false;
        };
        // The index narrows the walls to those near the point, and the exact box test then
        // decides.
        if (index.First(x - 1, x + 1, z - 1, z + 1, inWall) >= 0) return true;
    }
    return false;
}

bool FrontOrBackInWall(const GroundBox& box, const std::vector<LevelWall>& walls, const WallIndex& index)
{
    return FaceInWall(box, box.halfX, walls, index) || FaceInWall(box, -box.halfX, walls, index);
}

void Widen(SlideReport& report, const GroundBox& box)
{
    float minX, maxX, minZ, maxZ;
    BoxBounds(box, minX, maxX, minZ, maxZ);
    // Only widens, so the bounds must be set from the start box beforehand.
    report.minX = std::min(report.minX, minX); report.maxX = std::max(report.maxX, maxX);
    report.minZ = std::min(report.minZ, minZ); report.maxZ = std::max(report.maxZ, maxZ);
}

} // namespace

Slider::Slider(const GroundBox& b, float dir, float speed, const std::vector<LevelWall>& w)
    : box(b), direction(dir), step(speed * kTickSeconds), walls(w), index(w)
{
}

bool Slider::FaceInWall() const
{
    return FrontOrBackInWall(box, walls, index);
}

bool Slider::Step()
{
    const double a = direction * kPi / 180.0;
    box.cx += static_cast<float>(std::cos(a) * step);
    // z falls as the sine grows, so direction 90 moves toward -z.
    box.cz -= static_cast<float>(std::sin(a) * step);
    if (!FaceInWall()) return false;
    // The box is not moved back; the next step takes it out again by the same length.
    direction += 180;
    return true;
}

int TicksUntilNear(const GroundBox& box, float direction, float speed, const std::vector<LevelWall>& walls, float x,
                   float z, float distance, int maxTicks)
{
    Slider slider(box, direction, speed, walls);
    // The start place is tested as tick 0, so a box already near returns 0.
    for (int t = 0; t <= maxTicks; t++) {
        if (BoxDistance(slider.Box(), x, z) <= distance) return t;
        slider.Step();
    }
    return -1;
}

SlideReport SimulateSlide(const GroundBox& start, float direction, float speed, const std::vector<LevelWall>& walls,
                          int ticks)
{
    SlideReport report;
    Slider slider(start, direction, speed, walls);
    BoxBounds(start, report.minX, report.maxX, report.minZ, report.maxZ);
    report.touchesAtStart = slider.FaceInWall();
    report.step = slider.StepLength();
    bool turnedLastTick = false;
    for (int t = 0; t < ticks; t++) {
        const bool turn = slider.Step();
        Widen(report, slider.Box());
        if (turn) {
            report.turns++;
            if (turnedLastTick) report.turnsTwiceInARow = true;
        }
        turnedLastTick = turn;
    }
    return report;
}

SawReport SimulateSaw(float x, float speed, int ticks, float trackMinX, float trackMaxX)
{
    SawReport report;
    report.minX = report.maxX = x;
    float sign = 1;
    for (int t = 0; t < ticks; t++) {
        x += sign * speed * kTickSeconds;
        report.minX = std::min(report.minX, x);
        report.maxX = std::max(report.maxX, x);
        // The overshoot stays in the range: with a step of 10, a blade at 4845 reaches 4855, turns
        // at the 4850 end and returns to 4845.
        if (x >= trackMaxX) { sign = -sign; report.turns++; }
        if (x <= trackMinX) { sign = -sign; report.turns++; }
    }
    return report;
}
