/*
 * Answers whether a player can walk to keys, doors and exit, on a grid of square cells over the
 * floor. Walls and doors are first blocked with the body's radius added, then a flood marks the
 * cells that can be reached and counts steps, and the queries read those marks. Blocking must
 * therefore come before flooding, and a changed door needs a new grid. PlayNormalLevel and
 * PlayBonusLevel repeat this as doors open, and keep the keys, doors and outcome in a PlayThrough.
 */
#include "Reachability.h"
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>

WalkGrid::WalkGrid(const FloorLayout& floorLayout, float cellSize, float margin)
    : floor(floorLayout), cell(cellSize)
{
    originX = floor.centreX - floor.width / 2 - margin;
    originZ = floor.centreZ - floor.depth / 2 - margin;
    // Rounded up so that a part cell at the far edge is still covered: width 1000, margin 40 and
    // cell 10 give 108 cells.
    nx = static_cast<int>(std::ceil((floor.width + 2 * margin) / cell));
    nz = static_cast<int>(std::ceil((floor.depth + 2 * margin) / cell));
    blocked.assign(size_t(nx) * size_t(nz), 0);
    reached.assign(size_t(nx) * size_t(nz), 0);
    steps.assign(size_t(nx) * size_t(nz), 0);
}

bool WalkGrid::CellOf(float x, float z, int& i, int& j) const
{
    // Rounds down rather than toward zero, so a point just before the origin gets -1 and not cell
    // 0. The indices are set even when the result is false, which AnyCellNear relies on.
    i = static_cast<int>(std::floor((x - originX) / cell));
    j = static_cast<int>(std::floor((z - originZ) / cell));
    return i >= 0 && j >= 0 && i < nx && j < nz;
}

bool WalkGrid::OnFloor(int i, int j) const
{
    const float x = CellX(i), z = CellZ(j);
    return std::fabs(x - floor.centreX) <= floor.width / 2 && std::fabs(z - floor.centreZ) <= floor.depth / 2;
}

bool WalkGrid::AnyCellNear(const GroundBox& box, float distance, const std::function<bool(size_t, float)>& visit) const
{
    float minX, maxX, minZ, maxZ;
    BoxBounds(box, minX, maxX, minZ, maxZ);
    int i0, j0, i1, j1;
    // The results are ignored because the loops clamp the indices; a box wholly off the grid
    // leaves them nothing to visit. The cells come from a rectangle around the box, so `visit`
    // must compare the exact distance itself. Returning true from it ends the scan.
    CellOf(minX - distance, minZ - distance, i0, j0);
    CellOf(maxX + distance, maxZ + distance, i1, j1);
    const BoxFrame frame(box);
    for (int j = std::max(j0, 0); j <= std::min(j1, nz - 1); j++)
        for (int i = std::max(i0, 0); i <= std::min(i1, nx - 1); i++)
            if (visit(Index(i, j), frame.Distance(CellX(i), CellZ(j)))) return true;
    return false;
}

void WalkGrid::Block(const GroundBox& box, float radius)
{
    AnyCellNear(box, radius, [&](size_t cell, float distance) {
        // A cell exactly `radius` away stays free, while the reach tests accept a distance equal
        // to their limit.
        if (distance < radius || distance == 0) blocked[cell] = 1;  // inside counts even for a point
        return false;
    });
}

void WalkGrid::Flood(float startX, float startZ)
{
    std::fill(reached.begin(), reached.end(), 0);
    std::fill(steps.begin(), steps.end(), 0);
    int i, j;
    // A start that is blocked or off the grid leaves nothing reached, so later reach queries fail.
    if (!CellOf(startX, startZ, i, j) || blocked[Index(i, j)]) return;
    reached[Index(i, j)] = 1;
    Spread({Index(i, j)});
}

void WalkGrid::FloodToward(const GroundBox& target, float within)
{
    std::fill(reached.begin(), reached.end(), 0);
    std::fill(steps.begin(), steps.end(), 0);
    std::vector<size_t> seeds;
    // Seeds the flood with all free cells near the target, so the steps count the walk to the
    // nearest of them. Seeds are marked here because Spread does not mark them.
    AnyCellNear(target, within, [&](size_t cell, float d) {
        if (d <= within && !blocked[cell]) {
            reached[cell] = 1;
            seeds.push_back(cell);
        }
        return false;
    });
    Spread(std::move(seeds));
}

void WalkGrid::Spread(std::vector<size_t> seeds)
{
    // First in, first out: cells are handled in order of distance, so the first visit gives the
    // fewest steps. Moves go through cell sides only, which makes a diagonal neighbour two steps
    // away.
    std::deque<size_t> open(seeds.begin(), seeds.end());
    const int moves[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        const size_t c = open.front();
        open.pop_front();
        // Undoes the row by row index: with 108 cells in a row, index 218 is cell 2 of row 2.
        const int ci = static_cast<int>(c % size_t(nx)), cj = static_cast<int>(c / size_t(nx));
        for (const auto& s : moves) {
            const int ni = ci + s[0], nj = cj + s[1];
            if (ni < 0 || nj < 0 || ni >= nx || nj >= nz) continue;
            const size_t n = Index(ni, nj);
            if (blocked[n] || reached[n]) continue;
            // Marked when queued, not when handled, so no cell enters the queue twice.
            reached[n] = 1;
            steps[n] = steps[c] + 1;
            open.push_back(n);
        }
    }
}

bool WalkGrid::Reached(float x, float z) const
{
    int i, j;
    return CellOf(x, z, i, j) && reached[Index(i, j)];
}

float WalkGrid::WalkLength(float x, float z, float within) const
{
    int best = -1;
    // A box of zero size stands for the point. The scan never stops early, as a later cell may
    // have fewer steps: 12 steps of size 10 give a length of 120.
    AnyCellNear(GroundBox{x, z, 0, 0, 0, 0, 0}, within, [&](size_t cell, float d) {
        if (reached[cell] && d <= within && (best < 0 || steps[cell] < best)) best = steps[cell];
        return false;
    });
    return best < 0 ? -1.0f : best * cell;
}

bool WalkGrid::Blocked(float x, float z) const
{
    int i, j;
    // Off the grid counts as blocked.
    return !CellOf(x, z, i, j) || blocked[Index(i, j)];
}

bool WalkGrid::ReachedWithin(const GroundBox& box, float distance) const
{
    return AnyCellNear(box, distance, [&](size_t cell, float d) { return reached[cell] && d <= distance; });
}

bool WalkGrid::ReachedWithin(float x, float z, float distance) const
{
    return ReachedWithin(GroundBox{x, z, 0, 0, 0, 0, 0}, distance);
}

bool WalkGrid::ReachedOffFloor() const
{
    // Needs the margin around the floor, since only cells there can be reached off it.
    for (int j = 0; j < nz; j++)
        for (int i = 0; i < nx; i++)
            if (reached[Index(i, j)] && !OnFloor(i, j)) return true;
    return false;
}

bool BlocksPlayer(const GroundBox& box)
{
    // The height span must meet that of the player, from 0 up. A door 280 high centred at -1000
    // ends at -860 and blocks nothing.
    return box.maxY >= 0 && box.minY <= kPlayerHeight;
}

namespace {

// The shut door blocks cells nearer than the player's radius, so the nearest free cell may lie up
// to about a cell farther out; the added cell size allows for that.
bool TouchesDoor(const WalkGrid& grid, const GroundBox& door)
{
    // Walking up to the door until the front face meets it: the centre gets within the footprint.
    return grid.ReachedWithin(door, kPlayerRadius + grid.CellSize());
}

} // namespace

WalkGrid WalkableArea(const LevelScene& scene, const DoorState& doors, float radius, float cell)
{
    return WalkableFrom(scene, doors, scene.layout->startX, scene.layout->startZ, radius, cell);
}

WalkGrid WalkableFrom(const LevelScene& scene, const DoorState& doors, float x, float z, float radius, float cell)
{
    const LevelLayout& layout = *scene.layout;
    WalkGrid grid(layout.floor, cell, 4 * cell);
    for (const LevelWall& wall : scene.walls) {
        // Wall status is the door index plus one: status 2 goes with the opening of door 1,
        // yellow.
        const bool removed = wall.status >= 1 && wall.status <= DOOR_COUNT && doors.open[wall.status - 1];
        if (!removed && BlocksPlayer(wall.box)) grid.Block(wall.box, radius);
    }
    for (int d = 0; d < DOOR_COUNT; d++) {
        // An open door still blocks, at the place it slid to.
        const GroundBox box = DoorBox(layout.doors[d], doors.open[d]);
        if (BlocksPlayer(box)) grid.Block(box, radius);
    }
    grid.Flood(x, z);
    return grid;
}

PlayThrough PlayNormalLevel(const LevelScene& scene, int neverOpen, float radius)
{
    const LevelLayout& layout = *scene.layout;
    PlayThrough play;
    bool held[DOOR_COUNT] = {false, false, false};
    // Each further round needs a newly opened door, so there are at most four. Taking a key does
    // not ask for another round, because it changes no cell; the key can serve for a door in the
    // same round.
    for (bool changed = true; changed;) {
        changed = false;
        const WalkGrid grid = WalkableArea(scene, play.finalDoors, radius);
        for (int k = 0; k < DOOR_COUNT; k++) {
            const LayoutPoint& p = layout.keys[k].position;
            if (layout.keys[k].status == 0 || held[k] || !grid.ReachedWithin(p.x, p.z, kTouchDistance)) continue;
            held[k] = true;
            play.keysTaken.push_back(k);
            play.log.push_back(std::string("take the ") + DoorName(k) + " key");
        }
        // Stops after one door, as the grid no longer fits once a door has moved. A door equal to
        // `neverOpen` is passed over even with its key held.
        for (int d = 0; d < DOOR_COUNT && !changed; d++) {
            if (d == neverOpen || play.finalDoors.open[d] || !held[d]) continue;
            if (!TouchesDoor(grid, DoorBox(layout.doors[d], false))) continue;
            play.finalDoors.open[d] = true;
            play.doorsOpened.push_back(d);
            play.log.push_back(std::string("open the ") + DoorName(d) + " door");
            changed = true;
        }
        // Overwritten each round, so the final value belongs to the final state of the doors.
        play.exitReached = grid.ReachedWithin(ExitBox(layout), kTouchDistance);
    }
    play.log.push_back(play.exitReached ? "reach the exit" : "the exit cannot be reached");
    return play;
}

PlayThrough PlayBonusLevel(const LevelScene& scene, int pick)
{
    // Works on copies, leaving the caller's scene and layout as they were. `shown` points at the
    // local layout and must not leave this function.
    LevelScene shown = scene;
    LevelLayout layout = *scene.layout;
    const BonusPick& choice = BonusPickLayout(pick);
    // The trap lifts the chosen door to the visible height and sinks the others.
    for (int d = 0; d < DOOR_COUNT; d++)
        layout.doors[d].position.y = d == choice.shownDoor ? kBonusShownDoorY : kHiddenY;
    shown.layout = &layout;

    PlayThrough play;
    const WalkGrid before = WalkableArea(shown, play.finalDoors);
    // Only noted in the log; the play goes on.
    if (WalkableArea(shown, play.finalDoors, kSlimRadius).ReachedWithin(ExitBox(layout), kTouchDistance))
        play.log.push_back("the exit is open before the trap");
    if (!TouchesDoor(before, DoorBox(layout.doors[choice.shownDoor], false))) {
        play.log.push_back("the white door cannot be reached");
        return play;
    }
    // Reordered to match DoorIndex, since the pick lists blue, red, yellow.
    const float keyX[DOOR_COUNT] = {choice.blueKeyX, choice.yellowKeyX, choice.redKeyX};
    // Tested on the grid with the door still shut, as the key has to be fetched before it opens.
    if (!before.ReachedWithin(keyX[choice.shownDoor], kBonusKeyRowZ, kTouchDistance)) {
        play.log.push_back(std::string("the ") + DoorName(choice.shownDoor) + " key of the trap cannot be reached");
        return play;
    }
    play.keysTaken.push_back(choice.shownDoor);
    play.finalDoors.open[choice.shownDoor] = true;
    play.doorsOpened.push_back(choice.shownDoor);
    // Bonus walls carry status 0, so opening the door removes none of them; only the door's own
    // box moves.
    const WalkGrid after = WalkableArea(shown, play.finalDoors);
    play.exitReached = after.ReachedWithin(ExitBox(layout), kTouchDistance);
    play.log.push_back(play.exitReached ? "reach the exit" : "the exit cannot be reached");
    return play;
}
