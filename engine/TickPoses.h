// Motion drawn between two ticks. Before a tick every moving model remembers its pose; a frame a
// fraction of the way to the next tick poses each model between the remembered pose and the
// current one, is drawn, and then every model gets back its own values, bit for bit.
#pragma once
#include "Model.h"
#include <vector>

class CTickPoses
{
public:
    // Nothing remembered so far blends any more: a new tick, a level start, a teleport.
    void Forget() { stamp += 1; }
    void Remember(CModel& model) const;
    // Puts `model` `fraction` (0..1) of the way from its remembered pose to its current one; a model
    // without a pose from the last tick, or already posed, stays as it is.
    void Pose(CModel& model, float fraction);
    // Gives every posed model back its own values.
    void Restore();

private:
    struct Saved
    {
        CModel* model;
        CVector position;
        CVector rotation;
        float frame;
    };
    uint32_t stamp = 1;
    std::vector<Saved> saved;
};

// a + (b - a) * w in single precision.
float Blend(float a, float b, float w);
// The angle `fraction` of the way from a to b (degrees) along the shorter way; a turn of a quarter
// or more in one tick (a door swinging shut) shows at once.
float BlendAngle(float a, float b, float fraction);
