// Wall-clock figures of a timed run of the loop: the duration of every pass (up to glFinish, so
// the GL work is counted) and of every update tick. Measured only when timing; the game's own time
// never comes from the clock.
#pragma once
#include <chrono>
#include <cstddef>
#include <vector>

struct PassTimeSummary
{
    size_t passes = 0;
    double seconds = 0;
    double passesPerSecond = 0;
    double passMedian = 0, pass99th = 0, passWorst = 0;
    double tickMedian = 0;
};

class CPassTimes
{
public:
    using Clock = std::chrono::steady_clock;

    void Start() { started = Clock::now(); }
    void Stop() { stopped = Clock::now(); }
    void AddPass(Clock::time_point begin) { passMs.push_back(MsSince(begin)); }
    void AddTick(Clock::time_point begin) { tickMs.push_back(MsSince(begin)); }

    PassTimeSummary Summary() const;

    static double MsSince(Clock::time_point begin);

private:
    Clock::time_point started{}, stopped{};
    std::vector<double> passMs;
    std::vector<double> tickMs;
};

// The value below which `fraction` (0..1) of `values` lie, by the nearest rank; 0 when empty.
double Percentile(std::vector<double> values, double fraction);
