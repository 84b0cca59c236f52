/*
 * Grows a box point by point and prints its width, height and depth as whole numbers.
 */
#include "MeshBox.h"
#include <climits>
#include <cmath>
#include <sstream>

void MeshBox::Widen(const float* p)
{
    if (p[0] < minX) minX = p[0];
    if (p[0] > maxX) maxX = p[0];
    if (p[1] < minY) minY = p[1];
    if (p[1] > maxY) maxY = p[1];
    if (p[2] < minZ) minZ = p[2];
    if (p[2] > maxZ) maxZ = p[2];
}

static int TruncatedExtent(float extent)
{
    if (std::isnan(extent)) return 0;
    // INT_MAX rounds up to 2147483648 as a float, so >= also catches that value, which the cast
    // below could not represent.
    if (extent >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (extent <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(extent);
}

std::string ExtentsText(const MeshBox& box)
{
    std::ostringstream out;
    out << " W:" << TruncatedExtent(box.maxX - box.minX) << " H:" << TruncatedExtent(box.maxY - box.minY)
        << " D:" << TruncatedExtent(box.maxZ - box.minZ);
    return out.str();
}
