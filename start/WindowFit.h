// A window that fits the screen: a scale whose window would not fit what the screen leaves free
// (less the desktop's panels, where the window manager tells them) gives way to the largest whole
// scale that fits, never below 1.
#pragma once
#include <string>

struct ScreenArea
{
    int width = 0;
    int height = 0;
};

// The largest scale from 1 to `wanted` whose window of `pictureWidth` x `pictureHeight` times
// the scale fits inside `free`; 1 when none does. A `free` area of no size (unknown) takes `wanted`.
int FittingScale(int wanted, int pictureWidth, int pictureHeight, const ScreenArea& free);

// The log line that says why the window opens at `fitting` instead of `wanted`, or that even
// scale 1 does not fit; empty when `wanted` opens as it is.
std::string WindowFitLine(int wanted, int fitting, int pictureWidth, int pictureHeight, const ScreenArea& free);
