// What a model remembers of the tick before the current one: its place, turn and key-frame
// counter, valid while its stamp is the one CTickPoses handed out last.
#pragma once
#include "Vector.h"
#include <cstdint>

struct TickPose
{
    CVector position;
    CVector rotation;
    float frame = 0;
    int startFrame = 0;
    int endFrame = 0;
    uint32_t stamp = 0;
    // Set while a frame between ticks has the model posed.
    bool posed = false;
};
