// How long the loop works on each frame it shows (everything but its waits), judged a second of
// frames at a time: a rate is kept while the median frame leaves a tenth of its interval free.
// Not the mean: a level loading inside one pass would count as a second of slow frames.
#pragma once
#include <vector>

class CFrameBudget
{
public:
    // One frame shown after `busyMs` of work, the loop aiming at `framesASecond`; true when it
    // completes a second of frames, which Keeps and SeenKept then describe.
    bool Add(double busyMs, int framesASecond);
    // The highest rate the last second's frames would keep (0 before a whole second).
    int Keeps() const { return last; }
    // The lowest of those over every second so far: the rates up to it were kept throughout.
    int SeenKept() const { return lowest; }
    // The next second starts with the next frame (the rate changed).
    void Restart() { busyMs.clear(); }

private:
    std::vector<double> busyMs;
    int last = 0, lowest = 0;
};
