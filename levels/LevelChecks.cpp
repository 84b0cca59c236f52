#include "LevelChecks.h"
#include "Motion.h"
#include "Reachability.h"
#include "WallIndex.h"
#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

std::string Where(int line)
{
    return line > 0 ? "record " + std::to_string(line) : std::string("fixed object");
}

std::string At(float x, float z)
{
    std::ostringstream s;
    s << "(" << x << ", " << z << ")";
    return s.str();
}

struct Rect
{
    float minX, maxX, minZ, maxZ;
};

Rect BoundsOf(const GroundBox& box)
{
    Rect r;
    BoxBounds(box, r.minX, r.maxX, r.minZ, r.maxZ);
    return r;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minZ <= b.maxZ && b.minZ <= a.maxZ;
}

bool OnFloor(const FloorLayout& floor, float x, float z, float radius)
{
    return std::fabs(x - floor.centreX) + radius <= floor.width / 2 &&
           std::fabs(z - floor.centreZ) + radius <= floor.depth / 2;
}

// Boxes of every door at every place it can stand (closed and open).
std::vector<GroundBox> DoorPlaces(const LevelLayout& layout)
{
    std::vector<GroundBox> boxes;
    for (const DoorLayout& door : layout.doors) {
        boxes.push_back(DoorBox(door, false));
        boxes.push_back(DoorBox(door, true));
    }
    return boxes;
}

// First wall or door place closer than `radius` to the point, as text; empty when clear.
std::string ObstacleNear(const LevelScene& scene, const WallIndex& index, float x, float z, float radius)
{
    const long wall = index.First(x - radius - 1, x + radius + 1, z - radius - 1, z + radius + 1, [&](uint32_t w) {
        const GroundBox& box = scene.walls[w].box;
        return BoxDistance(box, x, z) < radius || BoxContains(box, x, z);
    });
    if (wall >= 0) return "wall of " + Where(scene.walls[wall].line);
    for (const GroundBox& door : DoorPlaces(*scene.layout))
        if (door.maxY >= 0 && (BoxDistance(door, x, z) < radius || BoxContains(door, x, z))) return "a door";
    return "";
}

// Walls (and, when asked, door places) overlapping the rectangle.
std::string ObstacleIn(const LevelScene& scene, const WallIndex& index, const Rect& area, bool withDoors)
{
    const long wall = index.First(area.minX, area.maxX, area.minZ, area.maxZ,
                                  [&](uint32_t w) { return Overlap(BoundsOf(scene.walls[w].box), area); });
    if (wall >= 0) return "wall of " + Where(scene.walls[wall].line);
    if (withDoors)
        for (const GroundBox& door : DoorPlaces(*scene.layout))
            if (door.maxY >= 0 && Overlap(BoundsOf(door), area)) return "a door";
    return "";
}

// The swept area of a slide without its two ends, where it meets its end walls.
Rect SweptCorridor(const SlideReport& report, float direction)
{
    const float trim = report.step + 1;
    const bool alongX = std::fabs(std::cos(direction * 3.14159265359 / 180.0)) > 0.5;
    Rect r{report.minX, report.maxX, report.minZ, report.maxZ};
    if (alongX) { r.minX += trim; r.maxX -= trim; }
    else { r.minZ += trim; r.maxZ -= trim; }
    return r;
}

// Problems of a box that must slide to and fro between walls.
void CheckSlide(const LevelScene& scene, const WallIndex& index, const std::string& name, const GroundBox& box, float direction, float speed,
                Problems& problems)
{
    const SlideReport report = SimulateSlide(box, direction, speed, scene.walls, 3000);
    if (report.touchesAtStart) problems.push_back(name + " touches a wall where it starts: it would turn every tick");
    if (report.turnsTwiceInARow) problems.push_back(name + " gets stuck turning in a wall");
    if (report.turns < 2) problems.push_back(name + " does not turn back at walls at both ends");
    const FloorLayout& floor = scene.layout->floor;
    const Rect floorArea{floor.centreX - floor.width / 2, floor.centreX + floor.width / 2,
                         floor.centreZ - floor.depth / 2, floor.centreZ + floor.depth / 2};
    if (report.minX < floorArea.minX || report.maxX > floorArea.maxX || report.minZ < floorArea.minZ ||
        report.maxZ > floorArea.maxZ)
        problems.push_back(name + " slides off the floor");
    const std::string obstacle = ObstacleIn(scene, index, SweptCorridor(report, direction), false);
    if (!obstacle.empty()) problems.push_back(name + ": its corridor is crossed by the " + obstacle);
}

void CheckWall(const LevelWall& wall, const FloorLayout& floor, Problems& problems)
{
    const std::string name = "wall of " + Where(wall.line);
    const float sizeX = 2 * wall.box.halfX, sizeZ = 2 * wall.box.halfZ;
    if (wall.angle == 0 && sizeX > sizeZ) problems.push_back(name + " runs along x but is turned by 0 (use 180)");
    if (wall.angle == 180 && sizeZ > sizeX) problems.push_back(name + " runs along z but is turned by 180 (use 0)");
    if (wall.angle != 0 && wall.angle != 180)
        problems.push_back(name + " is turned by " + std::to_string(wall.angle) + ": the imps see through it");
    const float thickness = std::min(sizeX, sizeZ);
    if (thickness < 60) problems.push_back(name + " is thinner than 60: shots skip it");
    if (wall.box.minY > 0 || wall.box.maxY < 300) problems.push_back(name + " does not stand 300 high on the floor");
    const Rect r = BoundsOf(wall.box);
    const float left = floor.centreX - floor.width / 2, right = floor.centreX + floor.width / 2;
    const float back = floor.centreZ - floor.depth / 2, front = floor.centreZ + floor.depth / 2;
    if (r.minX < left || r.maxX > right || r.minZ < back || r.maxZ > front)
        problems.push_back(name + " reaches off the floor");
    const bool onEdge = r.minX <= left + 1 || r.maxX >= right - 1 || r.minZ <= back + 1 || r.maxZ >= front - 1;
    if (onEdge && thickness < 100) problems.push_back(name + " is a perimeter wall thinner than 100");
}

struct ThingRule
{
    ThingKind kind;
    bool checkY;
    float y;
    int extra;  // required extra, or -1
};

void CheckThing(const LevelScene& scene, const WallIndex& index, const LevelThing& t, Problems& problems)
{
    const std::string name = std::string(ThingName(t.kind)) + " of " + Where(t.line) + " at " + At(t.x, t.z);
    const float radius = ThingRadius(t.kind);
    if (!OnFloor(scene.layout->floor, t.x, t.z, radius)) problems.push_back(name + " is off the floor");
    const std::string obstacle = ObstacleNear(scene, index, t.x, t.z, radius);
    if (!obstacle.empty()) problems.push_back(name + " is inside the " + obstacle);
    const ThingRule rules[] = {
        {THING_IMP, true, 0, -1},      {THING_BULLETS, false, 0, 1},  {THING_SHELLS, false, 0, 2},
        {THING_SAW, true, kSawBladeRadius, -1}, {THING_TWITCHER, true, 0, -1},
    };
    for (const ThingRule& rule : rules) {
        if (rule.kind != t.kind) continue;
        if (rule.checkY && t.y != rule.y) problems.push_back(name + " stands at height " + std::to_string(long(t.y)));
        if (rule.extra >= 0 && t.extra != rule.extra)
            problems.push_back(name + " has status " + std::to_string(t.extra) + ", not " + std::to_string(rule.extra));
    }
    if (t.kind == THING_HEADPOLE && t.y <= 0) problems.push_back(name + " is sunk into the floor");
    if (t.kind == THING_SAW && !(t.x > scene.layout->sawTrackMinX && t.x < scene.layout->sawTrackMaxX))
        problems.push_back(name + " starts outside its track: it would turn every tick");
}

} // namespace

Problems CheckSize(const LevelScene& scene, const CheckLimits& limits)
{
    const FloorLayout& floor = scene.layout->floor;
    if (floor.width > limits.floorSide || floor.depth > limits.floorSide)
        return {"the floor is " + std::to_string(long(floor.width)) + " by " + std::to_string(long(floor.depth)) +
                ": the check goes through floors up to " + std::to_string(long(limits.floorSide)) +
                " on a side and stops here"};
    // The walls as the grids block them: grown by the player's footprint, cut to the floor.
    const float grow = kPlayerRadius;
    const Rect floorArea{floor.centreX - floor.width / 2 - grow, floor.centreX + floor.width / 2 + grow,
                         floor.centreZ - floor.depth / 2 - grow, floor.centreZ + floor.depth / 2 + grow};
    double area = 0;
    for (const LevelWall& wall : scene.walls) {
        const Rect r = BoundsOf(wall.box);
        const double w = std::min(r.maxX + grow, floorArea.maxX) - std::max(r.minX - grow, floorArea.minX);
        const double d = std::min(r.maxZ + grow, floorArea.maxZ) - std::max(r.minZ - grow, floorArea.minZ);
        if (w > 0 && d > 0) area += w * d;
    }
    if (area > limits.wallArea) {
        std::ostringstream s;
        s << "the walls' footprints add up to " << area << " square units, more than the check goes through ("
          << limits.wallArea << "), and it stops here";
        return {s.str()};
    }
    return {};
}

Problems CheckWalls(const LevelScene& scene)
{
    Problems problems;
    for (const LevelWall& wall : scene.walls) CheckWall(wall, scene.layout->floor, problems);
    return problems;
}

Problems CheckPlacements(const LevelScene& scene)
{
    const WallIndex index(scene.walls);
    Problems problems = scene.problems;
    const LevelLayout& layout = *scene.layout;
    for (const LevelThing& t : scene.things) CheckThing(scene, index, t, problems);
    if (!ObstacleNear(scene, index, layout.startX, layout.startZ, kPlayerRadius).empty())
        problems.push_back("the player starts inside the " + ObstacleNear(scene, index, layout.startX, layout.startZ, kPlayerRadius));
    if (!ObstacleNear(scene, index, layout.exitX, layout.exitZ, layout.exitSize / 2).empty())
        problems.push_back("the exit is inside the " + ObstacleNear(scene, index, layout.exitX, layout.exitZ, layout.exitSize / 2));
    if (scene.level == 3) {
        for (int pick = 0; pick < 3; pick++) {
            const BonusPick& p = BonusPickLayout(pick);
            for (float x : {p.blueKeyX, p.redKeyX, p.yellowKeyX})
                if (!ObstacleNear(scene, index, x, kBonusKeyRowZ, ThingRadius(THING_KEY)).empty())
                    problems.push_back("the trap's key at " + At(x, kBonusKeyRowZ) + " is inside a wall");
        }
    }
    return problems;
}

Problems CheckClosed(const LevelScene& scene)
{
    DoorState allOpen;
    for (bool& open : allOpen.open) open = true;
    const WalkGrid grid = WalkableArea(scene, allOpen, 1.0f, 20.0f);
    if (grid.ReachedOffFloor()) return {"the level is not closed: there is a way off the floor"};
    return {};
}

Problems CheckDoors(const LevelScene& scene)
{
    Problems problems;
    const LevelLayout& layout = *scene.layout;
    // The bonus level's three doors share one place; the blue one stands there at the start.
    const int doors = scene.level == 3 ? 1 : DOOR_COUNT;
    for (int d = 0; d < doors; d++) {
        if (!DoorInLevel(layout, d)) continue;
        const GroundBox box = DoorBox(layout.doors[d], false);
        const bool alongX = box.halfX >= box.halfZ;
        const float reach = (alongX ? box.halfX : box.halfZ) + 5;
        for (int side = -1; side <= 1; side += 2) {
            const float x = box.cx + (alongX ? side * reach : 0), z = box.cz + (alongX ? 0 : side * reach);
            const bool inWall = std::any_of(scene.walls.begin(), scene.walls.end(),
                                            [&](const LevelWall& w) { return BoxContains(w.box, x, z); });
            if (!inWall) problems.push_back(std::string("the ") + DoorName(d) + " door has no wall beside it at " + At(x, z));
        }
        if (scene.level == 3) continue;
        const bool sealed = std::any_of(scene.walls.begin(), scene.walls.end(),
                                        [&](const LevelWall& w) { return w.status == WallStatusOfDoor(d); });
        if (!sealed) problems.push_back(std::string("no wall is removed by the ") + DoorName(d) + " door");
        if (PlayNormalLevel(scene, d, kSlimRadius).exitReached)
            problems.push_back(std::string("the exit can be reached without opening the ") + DoorName(d) + " door");
    }
    return problems;
}

Problems CheckForceField(const LevelScene& scene)
{
    const WallIndex index(scene.walls);
    Problems problems;
    const LevelLayout& layout = *scene.layout;
    const float speed = scene.level == 3 ? kBonusTrapFieldSpeed : layout.forceField.speed;
    if (!ForceFieldInLevel(layout)) return problems;
    CheckSlide(scene, index, "the force field", ForceFieldBox(layout), layout.forceField.direction, speed, problems);
    return problems;
}

Problems CheckSawBlades(const LevelScene& scene)
{
    const WallIndex index(scene.walls);
    Problems problems;
    for (const LevelThing& t : scene.things) {
        if (t.kind != THING_SAW) continue;
        const std::string name = "saw blade of " + Where(t.line);
        if (t.extra <= 0) continue;  // a blade that does not move only spins where it stands
        if (t.angle >= 0)
            problems.push_back(name + " spins against its rolling direction: rolling toward +x, it needs a negative angle");
        const SawReport report = SimulateSaw(t.x, float(t.extra), 900, scene.layout->sawTrackMinX, scene.layout->sawTrackMaxX);
        const Rect track{report.minX - kSawBladeRadius, report.maxX + kSawBladeRadius, t.z - 20, t.z + 20};
        const std::string obstacle = ObstacleIn(scene, index, track, true);
        if (!obstacle.empty()) problems.push_back(name + ": its track is crossed by the " + obstacle);
    }
    return problems;
}

Problems CheckTriggerBoxes(const LevelScene& scene)
{
    const WallIndex index(scene.walls);
    Problems problems;
    std::vector<Rect> sweeps;
    for (const TriggerBox& trigger : scene.triggers) {
        const std::string name = std::string(trigger.status == 1 ? "teleport" : "imp-spawn") + " box of " + Where(trigger.line);
        if (trigger.speed > 0) {
            CheckSlide(scene, index, name, trigger.box, trigger.box.angle, trigger.speed, problems);
            const SlideReport report = SimulateSlide(trigger.box, trigger.box.angle, trigger.speed, scene.walls, 3000);
            sweeps.push_back({report.minX, report.maxX, report.minZ, report.maxZ});
        } else {
            if (!ObstacleNear(scene, index, trigger.box.cx, trigger.box.cz, 0).empty()) problems.push_back(name + " is inside a wall");
            sweeps.push_back(BoundsOf(trigger.box));
        }
    }
    const LevelLayout& layout = *scene.layout;
    const struct { const char* name; float x, z; } spots[] = {
        {"the teleport target", kBonusTeleportX, kBonusTeleportZ},
        {"the released imp's place", kBonusSpawnedImp.x, kBonusSpawnedImp.z},
        {"the player's start", layout.startX, layout.startZ},
    };
    if (scene.level != 3) return problems;
    for (const auto& spot : spots) {
        if (!ObstacleNear(scene, index, spot.x, spot.z, kPlayerRadius).empty())
            problems.push_back(std::string(spot.name) + " is not open floor");
        const Rect reach{spot.x - kTouchDistance, spot.x + kTouchDistance, spot.z - kTouchDistance, spot.z + kTouchDistance};
        for (const Rect& sweep : sweeps)
            if (Overlap(sweep, reach)) problems.push_back(std::string(spot.name) + " lies in a trigger box's way");
    }
    return problems;
}

Problems CheckTrapTiming(const LevelScene& scene)
{
    Problems problems;
    if (scene.level != 3) return problems;
    const LevelLayout& layout = *scene.layout;
    const DoorLayout& door = layout.doors[DOOR_BLUE];
    const GroundBox closed = DoorBox(door, false);
    // The player waits at the door on the start's side, at the end the opening starts from.
    const float side = layout.startX < closed.cx ? -1.0f : 1.0f;
    const float waitX = closed.cx + side * (closed.halfX + kPlayerRadius + 5);
    const float waitZ = door.open.z < door.position.z ? closed.cz + closed.halfZ - kPlayerRadius
                                                      : closed.cz - closed.halfZ + kPlayerRadius;
    const int fieldTicks = TicksUntilNear(ForceFieldBox(layout), layout.forceField.direction, kBonusTrapFieldSpeed,
                                          scene.walls, waitX, waitZ, kPlayerRadius, 30 * 120);
    if (fieldTicks < 0) return {"the force field of the trap never comes to the door"};
    const float fieldSeconds = fieldTicks * kTickSeconds;
    const WalkGrid grid = WalkableFrom(scene, DoorState(), waitX, waitZ);
    constexpr float kSpareSeconds = 2.0f;  // to see the door's colour, pick the key and press E
    for (int pick = 0; pick < 3; pick++) {
        const BonusPick& choice = BonusPickLayout(pick);
        const float keyX[DOOR_COUNT] = {choice.blueKeyX, choice.yellowKeyX, choice.redKeyX};
        const float walk = grid.WalkLength(keyX[choice.shownDoor], kBonusKeyRowZ, kTouchDistance);
        if (walk < 0) continue;  // an unreachable key is reported by the play-through
        const float playerSeconds = 2 * walk / kPlayerRunSpeed + 2 * kPlayerRadius / kDoorSlideSpeed;
        if (playerSeconds + kSpareSeconds > fieldSeconds) {
            std::ostringstream s;
            s << "the trap leaves too little time with the " << DoorName(choice.shownDoor) << " door: " << playerSeconds
              << " s to fetch the key and get through, the force field comes in " << fieldSeconds << " s";
            problems.push_back(s.str());
        }
    }
    return problems;
}

Problems CheckPlayThrough(const LevelScene& scene)
{
    Problems problems;
    DoorState finalDoors;
    if (scene.level == 3) {
        for (int pick = 0; pick < 3; pick++) {
            const PlayThrough play = PlayBonusLevel(scene, pick);
            const std::string colour = DoorName(BonusPickLayout(pick).shownDoor);
            for (const std::string& step : play.log)
                if (step == "the exit is open before the trap") problems.push_back(step);
            if (!play.exitReached)
                problems.push_back("with the " + colour + " door: " + play.log.back());
        }
        finalDoors.open[DOOR_BLUE] = true;
    } else {
        const PlayThrough play = PlayNormalLevel(scene);
        if (!play.exitReached || play.doorsOpened.size() != DoorsInLevel(*scene.layout)) {
            std::string steps;
            for (const std::string& step : play.log) steps += (steps.empty() ? "" : ", ") + step;
            problems.push_back("play stops: " + steps);
        }
        finalDoors = play.finalDoors;
    }
    const WalkGrid grid = WalkableArea(scene, finalDoors);
    for (const LevelThing& t : scene.things) {
        const bool mustReach = t.kind != THING_SAW && t.kind != THING_HEADPOLE && t.kind != THING_TWITCHER;
        if (mustReach && !grid.ReachedWithin(t.x, t.z, kTouchDistance + ThingRadius(t.kind)))
            problems.push_back(std::string(ThingName(t.kind)) + " of " + Where(t.line) + " at " + At(t.x, t.z) +
                               " cannot be walked to");
    }
    if (scene.level == 3) {
        if (!grid.ReachedWithin(kBonusTeleportX, kBonusTeleportZ, kTouchDistance))
            problems.push_back("the teleport target cannot be walked to");
        if (!grid.ReachedWithin(kBonusSpawnedImp.x, kBonusSpawnedImp.z, kTouchDistance))
            problems.push_back("the released imp's place cannot be walked to");
    }
    return problems;
}

Problems CheckLevel(const LevelScene& scene, const CheckLimits& limits)
{
    if (!scene.layout) return scene.problems;
    // The records' own problems, which CheckPlacements reports, are told when the check stops short too.
    const Problems size = CheckSize(scene, limits);
    if (!size.empty()) {
        Problems all = scene.problems;
        all.insert(all.end(), size.begin(), size.end());
        return all;
    }
    Problems all;
    for (Problems (*check)(const LevelScene&) : {CheckWalls, CheckPlacements, CheckClosed, CheckDoors, CheckForceField,
                                                  CheckSawBlades, CheckTriggerBoxes, CheckTrapTiming, CheckPlayThrough}) {
        const Problems found = check(scene);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}
