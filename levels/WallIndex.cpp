#include "WallIndex.h"
#include <algorithm>
#include <cmath>

namespace {

// Cells of at least a wall's usual length; at most this many along each side, so that a level
// spread over millions of units still gets a grid of bounded size.
constexpr float kMinCellSize = 256.0f;
constexpr int kMaxCellsPerSide = 1024;
// A wall over more cells than this is kept aside rather than filed in each of them.
constexpr int kMaxCellsPerWall = 64;

int Clamp(double value, int high)
{
    if (!(value > 0)) return 0;
    return static_cast<int>(std::min<double>(value, high));
}

} // namespace

WallIndex::WallIndex(const std::vector<LevelWall>& walls)
{
    bounds.reserve(walls.size());
    float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
    for (const LevelWall& wall : walls) {
        Bounds b;
        BoxBounds(wall.box, b.minX, b.maxX, b.minZ, b.maxZ);
        bounds.push_back(b);
        minX = std::min(minX, b.minX); maxX = std::max(maxX, b.maxX);
        minZ = std::min(minZ, b.minZ); maxZ = std::max(maxZ, b.maxZ);
    }
    if (walls.empty()) return;
    const float extent = std::max(maxX - minX, maxZ - minZ);
    cellSize = std::max(kMinCellSize, extent / kMaxCellsPerSide);
    originX = minX;
    originZ = minZ;
    columns = Clamp(std::floor((maxX - minX) / cellSize), kMaxCellsPerSide) + 1;
    rows = Clamp(std::floor((maxZ - minZ) / cellSize), kMaxCellsPerSide) + 1;
    cells.resize(size_t(columns) * size_t(rows));
    for (uint32_t w = 0; w < bounds.size(); w++) {
        const Bounds& b = bounds[w];
        int c0, c1, r0, r1;
        CellRange(b.minX, b.maxX, b.minZ, b.maxZ, c0, c1, r0, r1);
        if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerWall) {
            large.push_back(w);
            continue;
        }
        for (int r = r0; r <= r1; r++)
            for (int c = c0; c <= c1; c++) cells[size_t(r) * size_t(columns) + size_t(c)].push_back(w);
    }
}

void WallIndex::CellRange(float minX, float maxX, float minZ, float maxZ, int& c0, int& c1, int& r0, int& r1) const
{
    c0 = Clamp(std::floor((minX - originX) / cellSize), columns - 1);
    c1 = Clamp(std::floor((maxX - originX) / cellSize), columns - 1);
    r0 = Clamp(std::floor((minZ - originZ) / cellSize), rows - 1);
    r1 = Clamp(std::floor((maxZ - originZ) / cellSize), rows - 1);
}

long WallIndex::First(float minX, float maxX, float minZ, float maxZ, const std::function<bool(uint32_t)>& hit) const
{
    uint32_t best = UINT32_MAX;
    // Each list rises, so a list is left at the first wall past the best found so far.
    const auto search = [&](const std::vector<uint32_t>& walls) {
        for (uint32_t w : walls) {
            if (w >= best) return;
            const Bounds& b = bounds[w];
            if (b.minX <= maxX && minX <= b.maxX && b.minZ <= maxZ && minZ <= b.maxZ && hit(w)) {
                best = w;
                return;
            }
        }
    };
    if (!cells.empty()) {
        int c0, c1, r0, r1;
        CellRange(minX, maxX, minZ, maxZ, c0, c1, r0, r1);
        for (int r = r0; r <= r1; r++)
            for (int c = c0; c <= c1; c++) search(cells[size_t(r) * size_t(columns) + size_t(c)]);
    }
    search(large);
    return best == UINT32_MAX ? -1 : long(best);
}
