#include "Floor.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

TEST(FloorGrid, LinesFromTheLeftEdgeWhileWithinTheFarEdge)
{
    const std::pair<float, int> cases[] = {
        {250, 3},     // -125, -25, 75; 175 is beyond 125
        {200, 3},     // -100, 0, 100: the far edge itself counts
        {0, 1},
        {99, 1},
        {12000, 121},
        {1e10f, MAX_GRID_LINES},  // huge: capped instead of counting for ever
        {-50, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
    };
    for (const auto& [extent, lines] : cases) EXPECT_EQ(GridLineCount(extent), lines) << extent;
}
