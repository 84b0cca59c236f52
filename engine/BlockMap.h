// A block map: a uniform grid over the floor holding models that stand still while it is used
// (the walls; the imps during the shot rule, filed anew each tick), so that a moving model tests
// only the models near it instead of every model of the list.
// Every hit test starts by rejecting models whose bounding spheres are apart, so a wall whose
// sphere cannot reach a model's sphere never hits it; the map hands back every other wall, in the
// order of the list it was built from. A rule that stops at the first hit therefore stops at the
// same wall as when it walks the whole list.
#pragma once
#include "Model.h"
#include "ModelList.h"
#include <cstdint>
#include <vector>

class CBlockMap
{
public:
    // The switch between the grid and the straightforward path: when false, every query hands back
    // the whole list. Tests flip it to prove both give the same game.
    static bool enabled;

    // Files every model of `models` under the cells its bounding sphere reaches.
    void Build(const CModelList& models);
    // Whether the map still describes `models`: same count, same first and last model.
    bool Describes(const CModelList& models) const;

    // The models, in list order, that a model whose bounding sphere lies inside the ground
    // rectangle [minX, maxX] x [minZ, maxZ] may touch.
    const std::vector<CModel*>& Near(float minX, float maxX, float minZ, float maxZ);
    // The models, in list order, that `m` may touch.
    const std::vector<CModel*>& Near(const CModel& m);

private:
    std::vector<CModel*> models;            // in list order
    std::vector<std::vector<uint32_t>> cells;  // indexes into `models`, rising
    float originX = 0, originZ = 0, cellSize = 1;
    int columns = 0, rows = 0;
    std::vector<uint32_t> seen;  // per model, the query that last took it
    uint32_t query = 0;
    std::vector<uint32_t> picked;
    std::vector<CModel*> found;

    // The cell range a ground rectangle covers, clamped to the grid; false when it misses it.
    bool CellRange(float minX, float maxX, float minZ, float maxZ, int& c0, int& c1, int& r0, int& r1) const;
};
