/*
 * Holds the fixed numbers of three levels and the bonus level's three picks in constant tables,
 * and looks rows up in them. Small constexpr helpers fill in what several rows share. Rows are
 * filled by position, so a field added or moved in a layout struct must be matched in each row.
 * Callers get a pointer or reference into the tables, which last for the whole run and must not be
 * freed.
 */
#include "LevelLayout.h"

namespace {

constexpr LayoutColor kBlue = kLayoutDoorColors[DOOR_BLUE];
constexpr LayoutColor kYellow = kLayoutDoorColors[DOOR_YELLOW];
constexpr LayoutColor kRed = kLayoutDoorColors[DOOR_RED];
constexpr LayoutColor kWhite = {255, 255, 255};

constexpr float kDoorY = 140.0f;
constexpr float kKeyY = 50.0f;

// Levels 1 and 2: a half-transparent red slab 965 long in z sliding along +x at 200.
constexpr ForceFieldLayout SlidingField(float x, float z)
{
    return {{x, 150.0f, z}, 50.0f, 300.0f, 965.0f, 0.0f, 0.0f, 200.0f, 50};
}

// A door of levels 1 and 2: where it stands at the start, where it opens to and its closed place.
constexpr DoorLayout Door(float sx, float sz, float x, float z, float openX, float openZ, float closedX,
                          float closedZ, LayoutColor color)
{
    // The start is given apart from the open and closed places because it need not equal either:
    // level 1's blue door starts at x -2100, midway between -2600 (open) and -1600 (closed).
    return {sx, 300.0f, sz, {x, kDoorY, z}, {openX, kDoorY, openZ}, {closedX, kDoorY, closedZ}, color};
}

// The bonus level's doors share their open and closed places; only the blue one starts visible.
constexpr DoorLayout BonusDoor(float y)
{
    // Only the starting height varies; the open and closed places use kDoorY, so a door that
    // starts hidden still has its targets at normal height.
    return {75.0f, 300.0f, 550.0f, {-650.0f, y, 700.0f}, {-650.0f, kDoorY, 300.0f}, {-650.0f, kDoorY, 700.0f},
            kWhite};
}

const LevelLayout kLevels[] = {
    {1, "level1.txt", kMusicLoops[0],
     {12000.0f, 12000.0f, 0.0f, 0.0f},
     2500.0f, 1200.0f, 100.0f,
     -3650.0f, 0.0f, 90.0f,
     SlidingField(-3800.0f, 1650.0f),
     {Door(600.0f, 75.0f, -2100.0f, -3400.0f, -2600.0f, -3400.0f, -1600.0f, -3400.0f, kBlue),
      Door(75.0f, 700.0f, -1800.0f, 1500.0f, -1800.0f, 2000.0f, -1800.0f, 1500.0f, kYellow),
      Door(600.0f, 75.0f, 3700.0f, -1300.0f, 3200.0f, -1300.0f, 3700.0f, -1300.0f, kRed)},
     true,
     {{{-3600.0f, kKeyY, -3200.0f}, 1}, {{-3600.0f, kKeyY, 3600.0f}, 3}, {{3600.0f, kKeyY, -3600.0f}, 2}},
     kKeySpin,
     -1200.0f, -2400.0f, 90.0f, kShotgunStatus,
     kSawTrackMinX, kSawTrackMaxX},
    {2, "level2.txt", kMusicLoops[1],
     {11000.0f, 15000.0f, 1000.0f, 1000.0f},
     -1600.0f, 7000.0f, 100.0f,
     -1000.0f, 0.0f, 0.0f,
     SlidingField(-400.0f, 4140.0f),
     {Door(125.0f, 550.0f, 900.0f, -1900.0f, 900.0f, -1400.0f, 900.0f, -1900.0f, kBlue),
      Door(125.0f, 740.0f, 1075.0f, 1240.0f, 1075.0f, 1900.0f, 1075.0f, 1240.0f, kYellow),
      Door(400.0f, 125.0f, 125.0f, 4700.0f, -225.0f, 4700.0f, 125.0f, 4700.0f, kRed)},
     true,
     {{{3290.0f, kKeyY, 400.0f}, 1}, {{4860.0f, kKeyY, 6740.0f}, 3}, {{2025.0f, kKeyY, 1830.0f}, 2}},
     kKeySpin,
     -950.0f, 3250.0f, 90.0f, kShotgunStatus,
     kSawTrackMinX, kSawTrackMaxX},
    {3, "level3.txt", nullptr,
     {4000.0f, 4000.0f, 0.0f, 0.0f},
     -1800.0f, -760.0f, 100.0f,
     -1000.0f, 0.0f, -90.0f,
     {{-1085.0f, 150.0f, -825.0f}, 50.0f, 300.0f, 750.0f, 90.0f, 90.0f, 0.0f, 0},
     {BonusDoor(kBonusShownDoorY), BonusDoor(kHiddenY), BonusDoor(kHiddenY)},
     false,
     {},
     0.0f,
     0.0f, 0.0f, 0.0f, 0,
     kSawTrackMinX, kSawTrackMaxX},
};

// Each row holds the same three coordinates in a different order, so no two in a row coincide;
// keep that when editing.
const BonusPick kBonusPicks[] = {
    {DOOR_RED, kRed, -845.0f, -1420.0f, -1155.0f},
    {DOOR_BLUE, kBlue, -1155.0f, -1420.0f, -845.0f},
    {DOOR_YELLOW, kYellow, -845.0f, -1155.0f, -1420.0f},
};

} // namespace

const LevelLayout* FindLevelLayout(int level)
{
    for (const LevelLayout& layout : kLevels)
        if (layout.level == level) return &layout;
    // An unknown level number gives null, so callers must test the result.
    return nullptr;
}

int WallStatusOfDoor(int door)
{
    return door + 1;
}

const BonusPick& BonusPickLayout(int pick)
{
    const int count = static_cast<int>(sizeof(kBonusPicks) / sizeof(kBonusPicks[0]));
    // In C++ -1 % 3 is -1, so adding `count` and taking the remainder again gives 2, the last row;
    // 4 gives row 1. `count` is an int because an unsigned one would convert a negative pick
    // first.
    return kBonusPicks[((pick % count) + count) % count];
}
