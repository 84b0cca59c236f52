// How many frames a second the loop draws, and the wall-clock figures of the frames it put on
// screen: the interval between every two buffer swaps.
#pragma once
#include <chrono>
#include <cstddef>
#include <vector>

// One frame a tick, drawn by the pass (the default loop).
constexpr int FRAME_RATE_TICKS = 0;
// As many frames as the machine draws between two ticks.
constexpr int FRAME_RATE_MAX = -1;
// The rates a player may ask for.
constexpr int FRAME_RATE_LOWEST = 30;
constexpr int FRAME_RATE_HIGHEST = 240;

struct FrameTimeSummary
{
    size_t frames = 0;
    double framesPerSecond = 0;
    double intervalMedian = 0, interval99th = 0, intervalWorst = 0;
    // The intervals longer than one refresh of the screen.
    size_t late = 0;
};

class CFrameTimes
{
public:
    using Clock = std::chrono::steady_clock;

    void AddSwap() { swaps.push_back(Clock::now()); }
    // `refreshMs`: the interval the frames are meant to keep.
    FrameTimeSummary Summary(double refreshMs) const;

private:
    std::vector<Clock::time_point> swaps;
};

// The interval between frames at `rate` (FRAME_RATE_TICKS: one a tick; FRAME_RATE_MAX: a 60 Hz
// screen's refresh).
double RefreshMs(int rate);
