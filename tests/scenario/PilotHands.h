// The autopilot's hands: what it does to the game's input, by the keyboard and the mouse through
// real X input, or by a pad of SDL 2's own. Either reaches the game as a player's would.
#pragma once
#include "KeyBindings.h"
#include "VirtualPad.h"
#include "XInput.h"

class PilotHands
{
public:
    virtual ~PilotHands() = default;
    // Before the autopilot chooses the input of the coming pass.
    virtual void NextPass() {}
    // Points the soldier at the window point (x, y) (origin at the bottom-left); the soldier
    // stands at (fromX, fromY).
    virtual void Point(int x, int y, float fromX, float fromY) = 0;
    virtual void Run(bool on) = 0;
    virtual void Fire(bool on) = 0;
    // Presses the key or button of `action` and lets it go.
    virtual void Press(Action action) = 0;
};

// The default keys and the mouse.
class KeyboardAndMouse : public PilotHands
{
public:
    explicit KeyboardAndMouse(XInput& x) : input(x) {}
    void Point(int x, int y, float, float) override { input.MovePointer(x, y); }
    void Run(bool on) override;
    void Fire(bool on) override;
    void Press(Action action) override;

private:
    XInput& input;
};

// The default pad buttons: the right stick aims, the left stick runs the same way, the right
// trigger fires. A button pressed is let go in the next pass, so that the game reads it held.
class PadHands : public PilotHands
{
public:
    explicit PadHands(VirtualPad& p) : pad(p) {}
    void NextPass() override;
    void Point(int x, int y, float fromX, float fromY) override;
    void Run(bool on) override;
    void Fire(bool on) override;
    void Press(Action action) override;

private:
    void PushRunningStick();

    VirtualPad& pad;
    float aimX = 1, aimY = 0;
    bool running = false;
    PadButton pressed = PAD_NO_BUTTON;
};
