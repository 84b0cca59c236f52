// A straight segment model (the player's shots): the local x axis from -length/2 to length/2,
// drawn as a line and hit-tested by sampling points along itself every 5 world units.
#pragma once
#include "Model.h"

class CLine : public CModel
{
public:
    CLine(float x, float y, float z, float length, const CColor& color);
    ~CLine() override {}

    bool HitTest(CModel* other) override;
    void Draw(CRenderer* renderer) override;
    using CModel::HitTest;
};
