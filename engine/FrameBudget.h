// How long the loop works on each frame it shows (everything but its waits), judged a second of
// frames at a time by the mean of all but the slowest tenth: a level loading inside one pass, or the
// first frames of a new picture, do not make a slow second. Frames that take that long on the mean
// can each keep their moment: one a little late leaves the next less time, and a faster one makes
// it up.
#pragma once
#include <vector>

class CFrameBudget
{
public:
    // One frame shown after `busyMs` of work, the loop aiming at `framesASecond`; true when it
    // completes a second of frames, which the functions below then describe.
    bool Add(double busyMs, int framesASecond);
    // Whether the last second's frames were made within an interval of `rate`.
    bool Kept(int rate) const;
    // The highest rate that would have left those frames a tenth of their interval free (0 before
    // a whole second): what the loop gives way to when a rate is not kept, so that a second a little
    // slower does not give way again at once.
    int Keeps() const;
    // The rate to draw after the last second, drawn at `rate` with `asked` asked for: the rate it
    // keeps when neither it nor the second before kept `rate` (one slow second may be another
    // program's), up as far as it allows when it had room to spare, from one frame a tick to the
    // rate asked for.
    int RateAfter(int rate, int asked) const;
    // What nine seconds in ten so far would have kept (0 before a whole second): the rates up to it
    // were seen kept.
    int SeenKept() const;
    // The next second starts with the next frame (the rate changed).
    void Restart() { busyMs.clear(); }
    // A game starts: its first second, whose frames load the menu's sounds and have llvmpipe
    // compile its drawing code, is not judged.
    void Start()
    {
        Restart();
        warming = true;
    }

private:
    std::vector<double> busyMs;
    // The last whole second's figure, and the one before's.
    double meanMs = 0, previousMeanMs = 0;
    bool judged = false, warming = false;
    // Keeps() of every whole second.
    std::vector<double> secondsKeep;
};
