#include "Motion.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265359;

// The nine points of the face at local x = `faceX`: centre and both z ends, at three heights.
bool FaceInWall(const GroundBox& box, float faceX, const std::vector<LevelWall>& walls)
{
    const float midY = (box.minY + box.maxY) / 2;
    const float heights[3] = {midY, box.minY, box.maxY};
    const float sides[3] = {0, box.halfZ, -box.halfZ};
    for (float side : sides) {
        float x, z;
        BoxPoint(box, faceX, side, x, z);
        for (float y : heights)
            for (const LevelWall& wall : walls)
                if (BoxContains3(wall.box, x, y, z)) return true;
    }
    return false;
}

bool FrontOrBackInWall(const GroundBox& box, const std::vector<LevelWall>& walls)
{
    return FaceInWall(box, box.halfX, walls) || FaceInWall(box, -box.halfX, walls);
}

void Widen(SlideReport& report, const GroundBox& box)
{
    float minX, maxX, minZ, maxZ;
    BoxBounds(box, minX, maxX, minZ, maxZ);
    report.minX = std::min(report.minX, minX); report.maxX = std::max(report.maxX, maxX);
    report.minZ = std::min(report.minZ, minZ); report.maxZ = std::max(report.maxZ, maxZ);
}

} // namespace

SlideReport SimulateSlide(const GroundBox& start, float direction, float speed, const std::vector<LevelWall>& walls,
                          int ticks)
{
    SlideReport report;
    GroundBox box = start;
    BoxBounds(box, report.minX, report.maxX, report.minZ, report.maxZ);
    report.touchesAtStart = FrontOrBackInWall(box, walls);
    report.step = speed * kTickSeconds;
    bool turnedLastTick = false;
    for (int t = 0; t < ticks; t++) {
        const double a = direction * kPi / 180.0;
        box.cx += static_cast<float>(std::cos(a) * report.step);
        box.cz -= static_cast<float>(std::sin(a) * report.step);
        Widen(report, box);
        const bool turn = FrontOrBackInWall(box, walls);
        if (turn) {
            direction += 180;
            report.turns++;
            if (turnedLastTick) report.turnsTwiceInARow = true;
        }
        turnedLastTick = turn;
    }
    return report;
}

SawReport SimulateSaw(float x, float speed, int ticks)
{
    SawReport report;
    report.minX = report.maxX = x;
    float sign = 1;
    for (int t = 0; t < ticks; t++) {
        x += sign * speed * kTickSeconds;
        report.minX = std::min(report.minX, x);
        report.maxX = std::max(report.maxX, x);
        if (x >= kSawTrackMaxX) { sign = -sign; report.turns++; }
        if (x <= kSawTrackMinX) { sign = -sign; report.turns++; }
    }
    return report;
}
