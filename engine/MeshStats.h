// Helpers the model loaders share for their statistics lines.
#pragma once
#include <climits>
#include <cmath>

// An extent as the loaders print it: truncated to an integer, clamped where it does not fit one.
inline int TruncatedExtent(float extent)
{
    if (std::isnan(extent)) return 0;
    if (extent >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (extent <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(extent);
}
