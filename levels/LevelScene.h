// A level as the rules see it on the ground plane: the records of its file turned into walls,
// figures, pickups and hazards, plus the fixed objects of its layout. Shared by the map renderer
// and the reachability check.
#pragma once
#include "LevelFile.h"
#include "LevelLayout.h"
#include "StandaloneLevel.h"
#include <string>
#include <vector>

// A box turned about y by `angle` degrees (the engine's convention: the local +x axis points to
// (cos a, 0, -sin a)). Ground extents are half sizes; minY..maxY is its height span.
struct GroundBox
{
    float cx, cz;
    float halfX, halfZ;
    float angle;
    float minY, maxY;
};

// A box with its turn worked out once, for testing many points against it. The turn maps local
// (x, z) to (x cos a + z sin a, -x sin a + z cos a) about the centre.
class BoxFrame
{
public:
    explicit BoxFrame(const GroundBox& box);
    void ToLocal(float x, float z, float& localX, float& localZ) const;
    void ToWorld(float localX, float localZ, float& x, float& z) const;
    bool Contains(float x, float z) const;
    float Distance(float x, float z) const;

private:
    GroundBox box;
    double cosA, sinA;
};

// True when the ground point lies inside or on the box (inclusive, as the engine's point test).
bool BoxContains(const GroundBox& box, float x, float z);
// Same with a height: inside the box in all three axes.
bool BoxContains3(const GroundBox& box, float x, float y, float z);
// Ground distance from the point to the box; 0 inside.
float BoxDistance(const GroundBox& box, float x, float z);
// Axis-aligned ground bounds of the turned box.
void BoxBounds(const GroundBox& box, float& minX, float& maxX, float& minZ, float& maxZ);
// Ground point `localX`, `localZ` of the box turned into world coordinates.
void BoxPoint(const GroundBox& box, float localX, float localZ, float& x, float& z);

enum ThingKind
{
    THING_IMP,
    THING_BULLETS,     // pistol ammunition (code 3)
    THING_SHELLS,      // shell box (code 4)
    THING_MEDIKIT,
    THING_SAW,
    THING_HEADPOLE,
    THING_TWITCHER,
    THING_KEY,
    THING_SHOTGUN,
};

struct LevelThing
{
    ThingKind kind;
    float x, y, z;
    float angle;
    int extra;         // status or speed, as the record gave it
    int line;          // record number in the file, from 1; 0 for fixed objects
};

struct LevelWall
{
    GroundBox box;
    int status;        // door whose opening removes it: 1 blue, 2 yellow, 3 red; 0 none
    int line;
    int angle;         // as written in the file
};

struct TriggerBox
{
    GroundBox box;
    int status;        // 1 teleport, 2 imp spawn
    float speed;
    int line;
};

struct LevelScene
{
    int level = 0;
    const LevelLayout* layout = nullptr;
    std::vector<LevelWall> walls;
    std::vector<LevelThing> things;
    std::vector<TriggerBox> triggers;
    std::vector<std::string> problems;  // records the level start would not build as meant
};

// Builds what the level start builds from `records` for `level` (1, 2 or 3), with the record codes
// of that level. Records whose code the level ignores are noted in `problems`.
LevelScene BuildLevelScene(int level, const std::vector<LevelRecord>& records);
// The same for a standalone level (as CUSTOM_LEVEL) with its own layout: `level` must outlive the
// scene. Its layout records build no object.
LevelScene BuildLevelScene(const StandaloneLevel& level);

// Whether the layout has the door (a standalone level may lack doors, which then wait out of
// reach below the floor), how many doors it has, and whether it has a force field.
bool DoorInLevel(const LevelLayout& layout, int door);
size_t DoorsInLevel(const LevelLayout& layout);
bool ForceFieldInLevel(const LevelLayout& layout);

// Ground boxes of the fixed objects.
GroundBox DoorBox(const DoorLayout& door, bool open);
GroundBox ForceFieldBox(const LevelLayout& layout);
GroundBox ExitBox(const LevelLayout& layout);

// "blue", "yellow" or "red" for a DoorIndex.
const char* DoorName(int door);

// Ground footprint radius of a placed thing (how far it reaches from its centre).
float ThingRadius(ThingKind kind);
const char* ThingName(ThingKind kind);
