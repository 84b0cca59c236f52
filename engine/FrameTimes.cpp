#include "FrameTimes.h"
#include "PassTimes.h"

// The wait for a slot wakes a little after it (the scheduler): an interval counts as late only
// when it misses its refresh by more than that.
static const double TIMER_SLACK_MS = 0.5;
static const double TICK_MS = 1000.0 / 30;
static const double SCREEN_REFRESH_MS = 1000.0 / 60;

double RefreshMs(int rate)
{
    if (rate == FRAME_RATE_TICKS) return TICK_MS;
    if (rate == FRAME_RATE_MAX) return SCREEN_REFRESH_MS;
    return 1000.0 / rate;
}

FrameTimeSummary CFrameTimes::Summary(double refreshMs) const
{
    FrameTimeSummary s;
    s.frames = swaps.size();
    if (swaps.size() < 2) return s;
    std::vector<double> intervals;
    intervals.reserve(swaps.size() - 1);
    for (size_t i = 1; i < swaps.size(); ++i) {
        const double ms = std::chrono::duration<double, std::milli>(swaps[i] - swaps[i - 1]).count();
        intervals.push_back(ms);
        if (ms > refreshMs + TIMER_SLACK_MS) s.late += 1;
    }
    const double seconds = std::chrono::duration<double>(swaps.back() - swaps.front()).count();
    s.framesPerSecond = seconds > 0 ? static_cast<double>(intervals.size()) / seconds : 0;
    s.intervalMedian = Percentile(intervals, 0.5);
    s.interval99th = Percentile(intervals, 0.99);
    s.intervalWorst = Percentile(intervals, 1.0);
    return s;
}
