#include "PassTimes.h"
#include <algorithm>
#include <cmath>

double CPassTimes::MsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

PassTimeSummary CPassTimes::Summary() const
{
    PassTimeSummary s;
    s.passes = passMs.size();
    s.seconds = std::chrono::duration<double>(stopped - started).count();
    s.passesPerSecond = s.seconds > 0 ? s.passes / s.seconds : 0;
    s.passMedian = Percentile(passMs, 0.5);
    s.pass99th = Percentile(passMs, 0.99);
    s.passWorst = Percentile(passMs, 1.0);
    s.tickMedian = Percentile(tickMs, 0.5);
    return s;
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) return 0;
    const double rank = std::ceil(fraction * static_cast<double>(values.size()));
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(std::max(rank, 1.0)) - 1);
    std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
    return values[index];
}
