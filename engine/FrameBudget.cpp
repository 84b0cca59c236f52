#include "FrameBudget.h"
#include "FrameTimes.h"
#include "PassTimes.h"
#include <algorithm>
#include <cmath>

// The part of a frame's interval its work may take: the rest absorbs the scheduler's wake-up and
// the frames that take longer than the median.
static const double BUSY_SHARE = 0.9;

bool CFrameBudget::Add(double busy, int framesASecond)
{
    busyMs.push_back(busy);
    if (busyMs.size() < static_cast<size_t>(std::max(framesASecond, 1))) return false;
    const double median = Percentile(busyMs, 0.5);
    busyMs.clear();
    const double rate = median > 0 ? BUSY_SHARE * 1000 / median : FRAME_RATE_HIGHEST;
    last = static_cast<int>(std::min<double>(std::floor(rate), FRAME_RATE_HIGHEST));
    lowest = lowest ? std::min(lowest, last) : last;
    return true;
}
