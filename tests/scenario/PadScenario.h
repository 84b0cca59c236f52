// The real game with a pad of SDL 2's own plugged in (VirtualPad), read by the game's pads as any
// pad would be.
#pragma once
#include "PlayScenario.h"
#include "VirtualPad.h"
#include <memory>

class PadScenario : public PlayScenario
{
protected:
    void SetUp() override
    {
        PlayScenario::SetUp();
        pad = std::make_unique<VirtualPad>();
        if (!pad->Attached()) GTEST_SKIP() << "this SDL 2 attaches no virtual pad";
        Pass();
        ASSERT_NE(game->Notice().find("PAD PLUGGED IN: TEST PAD"), std::string::npos) << game->Notice();
    }
    void TearDown() override
    {
        pad.reset();
        app().SetInput(nullptr);
        PlayScenario::TearDown();
    }

    // Sets a stick (PAD_AXIS_LEFT_X or PAD_AXIS_RIGHT_X) to (x, y), y growing downwards.
    void Stick(PadAxis xAxis, float x, float y)
    {
        pad->SetAxis(xAxis, x);
        pad->SetAxis(static_cast<PadAxis>(xAxis + 1), y);
    }

    // Pressed for a pass and let go for one.
    void Press(PadButton button)
    {
        pad->SetButton(button, true);
        Pass();
        pad->SetButton(button, false);
        Pass();
    }

    std::unique_ptr<VirtualPad> pad;
};
