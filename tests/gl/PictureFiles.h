// Pictures for the GL tests: solid and striped test pictures, and the colour checks on read-back pixels.
#pragma once
#include "GLWindow.h"
#include "ImageFiles.h"
#include <gtest/gtest.h>

inline TestPicture SolidPicture(int width, int height, Rgba c)
{
    return TestPicture{width, height, std::vector<Rgba>(size_t(width) * height, c)};
}

// Vertical bands of equal width, left to right in `colors`.
inline TestPicture BandedPicture(int width, int height, const std::vector<Rgba>& colors)
{
    TestPicture p{width, height, {}};
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) p.pixels.push_back(colors[size_t(col) * colors.size() / width]);
    return p;
}

const Rgba RED{255, 0, 0, 255};
const Rgba GREEN{0, 255, 0, 255};
const Rgba BLUE{0, 0, 255, 255};
const Rgba YELLOW{255, 255, 0, 255};
const Rgba WHITE{255, 255, 255, 255};
const Rgba BLACK{0, 0, 0, 255};

inline ::testing::AssertionResult PixelIs(int x, int y, Rgba want, int tolerance = 2)
{
    const Pixel p = ReadPixel(x, y);
    if (std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
        std::abs(p.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << int(p.r) << "," << int(p.g) << ","
                                         << int(p.b) << ", expected " << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b);
}
