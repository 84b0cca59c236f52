#include "FrameBudget.h"
#include "FrameTimes.h"
#include "PassTimes.h"
#include <algorithm>
#include <cmath>
#include <numeric>

static const double NINE_IN_TEN = 0.9;
// The part of its interval a frame's work may take in the rate given way to: the rest absorbs the
// scheduler's wake-up and a busier second.
static const double BUSY_SHARE = 0.9;

// The mean of the `share` (0..1) of `values` that are the lowest.
static double MeanOfFastest(std::vector<double> values, double share)
{
    const size_t kept = std::max<size_t>(1, static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(kept - 1), values.end());
    return std::accumulate(values.begin(), values.begin() + static_cast<long>(kept), 0.0) / static_cast<double>(kept);
}

bool CFrameBudget::Add(double busy, int framesASecond)
{
    busyMs.push_back(busy);
    if (busyMs.size() < static_cast<size_t>(std::max(framesASecond, 1))) return false;
    if (warming) {
        warming = false;
        busyMs.clear();
        return false;
    }
    previousMeanMs = meanMs;
    meanMs = std::max(MeanOfFastest(busyMs, NINE_IN_TEN), 0.0);
    busyMs.clear();
    judged = true;
    secondsKeep.push_back(Keeps());
    return true;
}

bool CFrameBudget::Kept(int rate) const
{
    return meanMs <= 1000.0 / rate;
}

int CFrameBudget::RateAfter(int rate, int asked) const
{
    const bool missedTwice = !Kept(rate) && previousMeanMs > 1000.0 / rate;
    const int next = Kept(rate) ? std::max(rate, Keeps()) : missedTwice ? Keeps() : rate;
    return std::clamp(next, FRAME_RATE_LOWEST, asked);
}

int CFrameBudget::SeenKept() const
{
    return static_cast<int>(Percentile(secondsKeep, 1 - NINE_IN_TEN));
}

int CFrameBudget::Keeps() const
{
    if (!judged) return 0;
    if (meanMs == 0) return FRAME_RATE_HIGHEST;
    return static_cast<int>(std::min(std::floor(BUSY_SHARE * 1000 / meanMs), double{FRAME_RATE_HIGHEST}));
}
