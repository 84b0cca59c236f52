// The extents of a mesh as its readers and drawing gather them, and how the loaders print them.
#pragma once
#include <string>

struct MeshBox
{
    // The empty box: the first point widened into it becomes both its minimum and maximum.
    float minX = 100000, maxX = -100000;
    float minY = 100000, maxY = -100000;
    float minZ = 100000, maxZ = -100000;

    // Each axis separately: a coordinate below the minimum becomes it, one above the maximum too.
    void Widen(const float* p);
};

// " W:", " H:", " D:" and the three extents, each truncated to an integer (clamped where a float
// does not fit one), as the model loaders end their statistics.
std::string ExtentsText(const MeshBox& box);
