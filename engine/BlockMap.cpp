#include "BlockMap.h"
#include <algorithm>
#include <cmath>

bool CBlockMap::enabled = true;

namespace
{
// The finest cell: a wall piece is about this long, and a finer grid only files big walls
// under more cells.
const float MIN_CELL = 256;
const int MAX_SIDE_CELLS = 128;

// A sphere's reach on the ground, widened a little against rounding in the distance test.
float Reach(const CModel& m)
{
    const float r = m.GetRadius();
    return r + r * 1e-4f + 1;
}
} // namespace

void CBlockMap::Build(const CModelList& list)
{
    models.assign(list.begin(), list.end());
    // Emptied rather than dropped: a map filed anew every tick keeps its cells' storage.
    for (std::vector<uint32_t>& cell : cells) cell.clear();
    seen.assign(models.size(), 0);
    query = 0;
    columns = rows = 0;
    float minX = INFINITY, maxX = -INFINITY, minZ = INFINITY, maxZ = -INFINITY;
    for (const CModel* m : models) {
        const float r = Reach(*m);
        minX = std::min(minX, m->GetX() - r);
        maxX = std::max(maxX, m->GetX() + r);
        minZ = std::min(minZ, m->GetZ() - r);
        maxZ = std::max(maxZ, m->GetZ() + r);
    }
    if (models.empty() || !std::isfinite(minX + maxX + minZ + maxZ)) return;
    const float side = std::max(maxX - minX, maxZ - minZ);
    cellSize = std::max(MIN_CELL, side / MAX_SIDE_CELLS);
    originX = minX;
    originZ = minZ;
    columns = static_cast<int>((maxX - minX) / cellSize) + 1;
    rows = static_cast<int>((maxZ - minZ) / cellSize) + 1;
    cells.resize(static_cast<size_t>(columns) * rows);
    for (uint32_t i = 0; i < models.size(); i++) {
        const CModel& m = *models[i];
        const float r = Reach(m);
        int c0, c1, r0, r1;
        if (!CellRange(m.GetX() - r, m.GetX() + r, m.GetZ() - r, m.GetZ() + r, c0, c1, r0, r1)) continue;
        for (int row = r0; row <= r1; row++)
            for (int c = c0; c <= c1; c++) cells[static_cast<size_t>(row) * columns + c].push_back(i);
    }
}

bool CBlockMap::Describes(const CModelList& list) const
{
    if (list.size() != models.size()) return false;
    return list.empty() || (list.front() == models.front() && list.back() == models.back());
}

bool CBlockMap::CellRange(float minX, float maxX, float minZ, float maxZ, int& c0, int& c1, int& r0,
                          int& r1) const
{
    const float left = (minX - originX) / cellSize, right = (maxX - originX) / cellSize;
    const float near = (minZ - originZ) / cellSize, far = (maxZ - originZ) / cellSize;
    if (!(right >= 0 && far >= 0 && left < columns && near < rows)) return false;
    c0 = left < 0 ? 0 : static_cast<int>(left);
    r0 = near < 0 ? 0 : static_cast<int>(near);
    c1 = right >= columns ? columns - 1 : static_cast<int>(right);
    r1 = far >= rows ? rows - 1 : static_cast<int>(far);
    return true;
}

const std::vector<CModel*>& CBlockMap::Near(float minX, float maxX, float minZ, float maxZ)
{
    // A rectangle that is not a number everywhere cannot be placed on the grid: take every model.
    if (!enabled || !std::isfinite(minX + maxX + minZ + maxZ)) return models;
    found.clear();
    int c0, c1, r0, r1;
    if (cells.empty() || !CellRange(minX, maxX, minZ, maxZ, c0, c1, r0, r1)) return found;
    if (++query == 0) {
        std::fill(seen.begin(), seen.end(), 0);
        query = 1;
    }
    picked.clear();
    for (int row = r0; row <= r1; row++) {
        for (int c = c0; c <= c1; c++) {
            for (uint32_t i : cells[static_cast<size_t>(row) * columns + c]) {
                if (seen[i] == query) continue;
                seen[i] = query;
                picked.push_back(i);
            }
        }
    }
    std::sort(picked.begin(), picked.end());
    for (uint32_t i : picked) found.push_back(models[i]);
    return found;
}

const std::vector<CModel*>& CBlockMap::Near(const CModel& m)
{
    const float r = Reach(m);
    return Near(m.GetX() - r, m.GetX() + r, m.GetZ() - r, m.GetZ() + r);
}
