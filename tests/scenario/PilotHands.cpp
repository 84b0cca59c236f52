#include "PilotHands.h"
#include <cmath>

void KeyboardAndMouse::Run(bool on)
{
    if (on) input.PressKey(ACTIONS[ACTION_RUN].defaultKey);
    else input.ReleaseKey(ACTIONS[ACTION_RUN].defaultKey);
}

void KeyboardAndMouse::Fire(bool on)
{
    if (on) input.PressLeftButton();
    else input.ReleaseLeftButton();
}

void KeyboardAndMouse::Press(Action action)
{
    input.PressKey(ACTIONS[action].defaultKey);
    input.ReleaseKey(ACTIONS[action].defaultKey);
}

void PadHands::NextPass()
{
    if (pressed == PAD_NO_BUTTON) return;
    pad.SetButton(pressed, false);
    pressed = PAD_NO_BUTTON;
}

void PadHands::Point(int x, int y, float fromX, float fromY)
{
    const float dx = x - fromX, dy = fromY - y;
    const float length = std::hypot(dx, dy);
    if (length < 1) return;
    aimX = dx / length;
    aimY = dy / length;
    pad.SetAxis(PAD_AXIS_RIGHT_X, aimX);
    pad.SetAxis(PAD_AXIS_RIGHT_Y, aimY);
    if (running) PushRunningStick();
}

void PadHands::Run(bool on)
{
    running = on;
    pad.SetAxis(PAD_AXIS_LEFT_X, on ? aimX : 0);
    pad.SetAxis(PAD_AXIS_LEFT_Y, on ? aimY : 0);
}

void PadHands::PushRunningStick()
{
    pad.SetAxis(PAD_AXIS_LEFT_X, aimX);
    pad.SetAxis(PAD_AXIS_LEFT_Y, aimY);
}

void PadHands::Fire(bool on)
{
    pad.SetAxis(PAD_AXIS_RIGHT_TRIGGER, on ? 1.0f : 0.0f);
}

void PadHands::Press(Action action)
{
    NextPass();
    pressed = ACTIONS[action].defaultButton;
    if (pressed != PAD_NO_BUTTON) pad.SetButton(pressed, true);
}
