// The objects every level has at fixed places, whatever its level file holds: floor, exit, player
// start, force field, the three doors, the keys and the shotgun pickup, plus the fixed numbers of the
// hazards and the bonus level's trap. Plain data, shared by the level start, the map renderer and
// the reachability check, so that all three agree on where things are. A standalone level file
// (StandaloneLevel.h) fills the same shape from its own records.
#pragma once

struct LayoutColor
{
    int red, green, blue;
};

struct LayoutPoint
{
    float x, y, z;
};

struct FloorLayout
{
    float width, depth;   // extents along x and z
    float centreX, centreZ;
};

struct ForceFieldLayout
{
    LayoutPoint centre;
    float sizeX, sizeY, sizeZ;
    float rotation;       // turn about y, degrees
    float direction;      // direction of travel, degrees
    float speed;          // units per second
    int alphaPercent;
};

struct DoorLayout
{
    float sizeX, sizeY, sizeZ;
    LayoutPoint position; // where the door stands at level start
    LayoutPoint open;     // where Open() slides it
    LayoutPoint closed;
    LayoutColor color;
};

struct KeyLayout
{
    LayoutPoint position;
    int status;           // 1 blue, 2 red, 3 yellow; 0: the level has no such key
};

// Door and key order in every table: blue, yellow, red.
enum DoorIndex { DOOR_BLUE = 0, DOOR_YELLOW = 1, DOOR_RED = 2, DOOR_COUNT = 3 };

constexpr LayoutColor kLayoutDoorColors[DOOR_COUNT] = {{0, 0, 255}, {255, 255, 0}, {255, 0, 0}};
// The status of the key that opens each door.
constexpr int kKeyStatusOfDoor[DOOR_COUNT] = {1, 3, 2};

// Below the floor: a door or force field put there touches nothing and is not seen.
constexpr float kHiddenY = -1000.0f;

// The status of the shotgun pickup.
constexpr int kShotgunStatus = 3;
// How fast keys turn about y, degrees per second.
constexpr float kKeySpin = 100.0f;

// The music loops a level may play, numbered from 1 in level files.
constexpr const char* kMusicLoops[] = {"level1music.wav", "level2music.wav"};
constexpr int MUSIC_LOOP_COUNT = sizeof kMusicLoops / sizeof kMusicLoops[0];

struct LevelLayout
{
    int level;
    const char* levelFile;
    const char* musicFile;    // null: the music playing goes on
    FloorLayout floor;
    float exitX, exitZ;
    float exitSize;
    float startX, startZ;     // the player starts at (startX, 0, startZ)
    float startHeading;       // degrees
    ForceFieldLayout forceField;
    DoorLayout doors[DOOR_COUNT];
    bool hasKeys;             // keys and shotgun are placed at level start (levels 1 and 2)
    KeyLayout keys[DOOR_COUNT];
    float keySpin;            // degrees per second about y
    float shotgunX, shotgunZ; // ground position
    float shotgunRotation;
    int shotgunStatus;        // 0: the level has no shotgun
    float sawTrackMinX, sawTrackMaxX; // saw blades slide along x and turn back at these ends
};

// The bonus level's number; levels 1 and 2 are the mission.
constexpr int BONUS_LEVEL = 3;
// The number a standalone level plays as: by the rules of levels 1 and 2, and its exit ends the game.
constexpr int CUSTOM_LEVEL = 4;

// The layout of level 1, 2 or 3; null for any other number.
const LevelLayout* FindLevelLayout(int level);

// Status a wall carries when opening the door `door` removes it (1 blue, 2 yellow, 3 red).
int WallStatusOfDoor(int door);

// The saw blades' track of the shipped levels.
constexpr float kSawTrackMinX = 4350.0f;
constexpr float kSawTrackMaxX = 4850.0f;
// World radius of the saw blade model after its scale: blades are placed at this height.
constexpr float kSawBladeRadius = 122.0f;

// The bonus level's trap and trigger boxes.
constexpr float kBonusTeleportX = -400.0f;
constexpr float kBonusTeleportZ = 680.0f;
constexpr LayoutPoint kBonusSpawnedImp = {-1400.0f, 0.0f, -1450.0f};
constexpr float kBonusKeyRowZ = 1720.0f;
constexpr float kBonusShownDoorY = 140.0f;
constexpr float kBonusTrapFieldSpeed = 200.0f;

// Where the trap puts each key, by the random pick (0 red door, 1 blue door, 2 yellow door).
struct BonusPick
{
    int shownDoor;        // DoorIndex of the door that stays at kBonusShownDoorY
    LayoutColor color;    // colour the shown door takes
    float blueKeyX, redKeyX, yellowKeyX;
};
const BonusPick& BonusPickLayout(int pick);
