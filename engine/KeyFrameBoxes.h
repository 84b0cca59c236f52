// The box a draw of two key frames gives, from a table of every key frame's own box made once when
// the model is read (clones share it), instead of a walk over every triangle of both frames at each
// draw: with hundreds of animated models that walk took a third of the game's time in a pass. The
// box of two frames is the box of their two boxes, since each extent is a plain minimum or maximum;
// the one case the table cannot settle is a zero and a minus zero tying for an extent, where the
// walk's order decides which sign is kept, and there the walk runs.
#pragma once
#include "Md2Reader.h"
#include "MeshBox.h"
#include "SharedArray.h"
#include <cstddef>

class CKeyFrameBoxes
{
public:
    // The switch between the table and the walk. Tests flip it to prove both give the same game.
    static bool enabled;

    CKeyFrameBoxes() = default;
    // Each key frame's box over the first corner of every triangle; `stride` floats per key frame.
    CKeyFrameBoxes(const CSharedArray<float>& frames, size_t stride, const CSharedArray<CMd2Triangle>& triangles);

    // The box of key frames f0 and f1 together, exactly as the walk over both frames gives it.
    // False, leaving `box` alone, when the walk must run: the switch is off, the table was made
    // from other arrays or another stride (counts changed by hand), or zeros of both signs tie.
    bool Join(const CSharedArray<float>& frames, size_t stride, const CSharedArray<CMd2Triangle>& triangles,
              size_t f0, size_t f1, MeshBox& box) const;

    // The walk itself: the box of the first corner of every triangle in key frames a and b.
    static MeshBox Walk(const CSharedArray<CMd2Triangle>& triangles, const float* a, const float* b);

private:
    // The arrays the table was made from, held so that their addresses identify them.
    CSharedArray<float> frames;
    CSharedArray<CMd2Triangle> triangles;
    size_t stride = 0;
    CSharedArray<MeshBox> boxes;  // one per key frame
};
