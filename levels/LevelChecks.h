// The rules a level layout must keep so that the game plays as meant. Each check returns the
// problems it found as readable lines (empty when the level passes).
#pragma once
#include "LevelScene.h"
#include <string>
#include <vector>

using Problems = std::vector<std::string>;

// The check's grids cover the floor and take in each wall's footprint: a floor wider or deeper
// than `floorSide`, or walls whose footprints add up to more than `wallArea` square units (stacked
// on each other, as no real level has them), would take minutes and gigabytes, so such a level is
// not checked further.
struct CheckLimits
{
    float floorSide = 100000;
    double wallArea = 4e10;
};
Problems CheckSize(const LevelScene& scene, const CheckLimits& limits);
// Walls: turned by 0 (running along z) or 180 (running along x) only, at least 60 thick, 300 high
// from the floor, at least 100 thick along the floor's edge.
Problems CheckWalls(const LevelScene& scene);
// Nothing placed inside a wall or a door, off the floor, at the wrong height, or with the wrong
// status; saw blades start strictly inside their track.
Problems CheckPlacements(const LevelScene& scene);
// With every door open, nothing (not even a shot) can leave the level: perimeter walls close it.
Problems CheckClosed(const LevelScene& scene);
// Each door closes a gap between walls, and (levels 1 and 2) walls of its status seal the way so
// that the exit cannot be reached without opening it.
Problems CheckDoors(const LevelScene& scene);
// The force field slides to and fro in a corridor clear of walls, turning at walls at both ends,
// untouched where it starts.
Problems CheckForceField(const LevelScene& scene);
// Saw blades turn at the ends of their track and roll over floor clear of walls and doors.
Problems CheckSawBlades(const LevelScene& scene);
// Bonus level: trigger boxes slide between walls, the teleport target and the released imp's place
// are open floor away from every trigger box.
Problems CheckTriggerBoxes(const LevelScene& scene);
// Bonus level: running from the white door to the trap's key and back, then through the opening
// door, the player beats the force field to the door with time to spare, whichever key it is.
Problems CheckTrapTiming(const LevelScene& scene);
// Keys before doors, the exit at the end (for level 3 with each of the three door colours), and
// every key, pickup and imp on floor the player can walk to.
Problems CheckPlayThrough(const LevelScene& scene);

// All of the above, each problem once (only the records' own problems and the size when it is too large).
Problems CheckLevel(const LevelScene& scene, const CheckLimits& limits = {});
