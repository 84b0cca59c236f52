// The walls of a level filed on a coarse grid by their ground bounds, so that a check asking what
// stands near a point or across a strip looks at the walls of a few cells instead of every wall.
// It answers with the first wall in list order, so a check names the same wall as a walk over the
// whole list.
#pragma once
#include "LevelScene.h"
#include <cstdint>
#include <functional>
#include <vector>

class WallIndex
{
public:
    explicit WallIndex(const std::vector<LevelWall>& walls);

    // Index of the first wall whose ground bounds meet the rectangle [minX, maxX] x [minZ, maxZ]
    // (edges included) and for which `hit` answers true; -1 when there is none.
    long First(float minX, float maxX, float minZ, float maxZ, const std::function<bool(uint32_t)>& hit) const;

private:
    struct Bounds
    {
        float minX, maxX, minZ, maxZ;
    };
    // The cell range of a rectangle, clamped to the grid.
    void CellRange(float minX, float maxX, float minZ, float maxZ, int& c0, int& c1, int& r0, int& r1) const;

    std::vector<Bounds> bounds;                   // per wall
    std::vector<std::vector<uint32_t>> cells;     // rising indexes of the walls each cell holds
    std::vector<uint32_t> large;                  // walls over too many cells to file: always handed out
    float originX = 0, originZ = 0, cellSize = 1;
    int columns = 0, rows = 0;
};
