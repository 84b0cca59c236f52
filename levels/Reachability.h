// Where the player can walk: a flood fill over a fine grid laid on the floor, with the player's
// footprint as a disc, walls and doors as turned boxes. On top of it, a play-through that fetches
// keys and opens doors in whatever order the layout allows.
#pragma once
#include "LevelScene.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The player's footprint: a disc that covers the soldier's box whichever way it faces, and the
// height span of the figure (a box entirely above or below it does not block).
constexpr float kPlayerRadius = 60.0f;
constexpr float kPlayerHeight = 150.0f;
// Only the soldier's front face is tested against walls, so it may squeeze through gaps narrower
// than its body: a way is proven shut only when even this slim footprint cannot pass.
constexpr float kSlimRadius = 10.0f;
// The soldier runs at 500 units per second; an opened door slides at 300.
constexpr float kPlayerRunSpeed = 500.0f;
constexpr float kDoorSlideSpeed = 300.0f;
// How close the player's centre must come to a thing to touch it.
constexpr float kTouchDistance = kPlayerRadius + 20.0f;

// A box blocks the player only where its height span meets the figure's.
bool BlocksPlayer(const GroundBox& box);

class WalkGrid
{
public:
    // A grid over the level's floor and a margin of `margin` units around it.
    WalkGrid(const FloorLayout& floor, float cell, float margin);

    // Marks every cell whose centre lies closer than `radius` to a box as blocked.
    void Block(const GroundBox& box, float radius);
    // Reaches every cell connected to the start through unblocked cells (four neighbours).
    // A blocked start reaches nothing.
    void Flood(float startX, float startZ);
    // Reaches every cell connected to some unblocked cell within `within` of the box: the steps of
    // a cell then count the walk to the box, which is what a walker heading for it follows.
    void FloodToward(const GroundBox& target, float within);

    bool Reached(float x, float z) const;
    // Length of the shortest four-neighbour walk from the flood's start to a reached cell within
    // `within` of the point (an upper bound of the real walk); -1 when none is reached.
    float WalkLength(float x, float z, float within) const;
    // Some reached cell centre lies within `distance` of the box.
    bool ReachedWithin(const GroundBox& box, float distance) const;
    bool ReachedWithin(float x, float z, float distance) const;
    // Some reached cell lies outside the floor.
    bool ReachedOffFloor() const;
    bool Blocked(float x, float z) const;

    int Columns() const { return nx; }
    int Rows() const { return nz; }
    float CellSize() const { return cell; }
    // Centre of cell (i, j).
    float CellX(int i) const { return originX + (i + 0.5f) * cell; }
    float CellZ(int j) const { return originZ + (j + 0.5f) * cell; }
    bool CellReached(int i, int j) const { return reached[Index(i, j)] != 0; }
    bool CellBlocked(int i, int j) const { return blocked[Index(i, j)] != 0; }
    // Four-neighbour steps from the flood's start to a reached cell.
    int CellSteps(int i, int j) const { return steps[Index(i, j)]; }
    // The cell holding the ground point; false when it lies outside the grid.
    bool CellOf(float x, float z, int& i, int& j) const;

private:
    // Calls `visit` with each cell within `distance` of the box (its index and its distance to the
    // box) until it answers true; tells whether it did.
    bool AnyCellNear(const GroundBox& box, float distance, const std::function<bool(size_t, float)>& visit) const;
    size_t Index(int i, int j) const { return size_t(j) * size_t(nx) + size_t(i); }
    // Breadth-first from the cells already marked reached.
    void Spread(std::vector<size_t> seeds);
    bool OnFloor(int i, int j) const;

    FloorLayout floor;
    float cell, originX, originZ;
    int nx, nz;
    std::vector<uint8_t> blocked, reached;
    std::vector<int> steps;
};

// Door states of one moment of play: where each door stands (open or closed), and which walls
// are gone.
struct DoorState
{
    bool open[DOOR_COUNT] = {false, false, false};
};

// The grid the player walks in with the doors in `doors` (walls of opened doors removed), flooded
// from the start with the given footprint radius.
WalkGrid WalkableArea(const LevelScene& scene, const DoorState& doors, float radius = kPlayerRadius,
                      float cell = 25.0f);
// The same grid flooded from the ground point (x, z) instead of the start.
WalkGrid WalkableFrom(const LevelScene& scene, const DoorState& doors, float x, float z, float radius = kPlayerRadius,
                      float cell = 25.0f);

struct PlayThrough
{
    bool exitReached = false;
    std::vector<int> keysTaken;    // DoorIndex of each key, in the order taken
    std::vector<int> doorsOpened;  // in the order opened
    DoorState finalDoors;
    std::vector<std::string> log;  // what was done, and why play stopped
};

// Levels 1 and 2: from the start, take every reachable key, open every door whose key is held and
// whose face the player can walk up to, and repeat until nothing changes. `neverOpen` is a door
// left shut whatever keys are held (-1: none); `radius` is the player's footprint.
PlayThrough PlayNormalLevel(const LevelScene& scene, int neverOpen = -1, float radius = kPlayerRadius);

// Level 3 with the trap's random pick (0, 1 or 2): walk to the white door, take the key of the
// colour it shows from the row, open it and walk to the exit. Notes in the log when even a slim
// footprint reaches the exit before the trap.
PlayThrough PlayBonusLevel(const LevelScene& scene, int pick);
