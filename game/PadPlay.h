// Play by pad: what the pad in use means to the game in each live pass, given to the game as the
// input it already reads, so that a recording of it replays without a pad.
// - The running stick (the left, or the right with the sticks swapped) runs while it is pushed past
//   its dead zone, and turns the soldier toward where it points: at once when pushed all the way,
//   more slowly for a lighter push (the response curve), for a fine heading.
// - The aiming stick points the soldier and the crosshair, at PAD_AIM_DISTANCE pixels from the soldier,
//   in its direction; while it aims, the running stick only runs.
// - The right trigger fires; the left trigger and either shoulder (unless bound to an action) change
//   weapon; the other actions are pressed by their bound buttons (PadOptions::buttons), as their
//   keys would be.
// - Whichever moved last, the pad or the mouse, leads the aim: the pad points the soldier only when
//   one of its sticks moves.
// - A pad pulled out in play pauses the game with a notice; plugged back in, play goes on.
// - The pad rumbles when the soldier is hurt and when the shotgun fires, unless the player said no.
// On the menu and its screens the pad moves a focus over the buttons instead (PadFocus.h).
#pragma once
#include "KeyBindings.h"
#include "PadInput.h"
#include "Pads.h"
#include "PlayerOptions.h"
#include "StickShape.h"

class CGame;
class CModel;

// What the pad's play reads of the game in a pass, beside its mode, notices and the screen's
// mapping to the floor, which the engine's game offers.
struct PadPlayScene
{
    const KeyBindings& keys;
    const PadOptions& pad;
    const CModel& soldier;
    bool shotgunSelected;
    // Where the pointer was last seen, in the game's coordinates.
    float pointerX, pointerY;
    int health;
    int shells;
    uint32_t levelRuns;
};

// How far from the soldier the aiming stick puts the crosshair, in the picture's pixels.
constexpr float PAD_AIM_DISTANCE = 150;
// A trigger counts as pulled past this.
constexpr float TRIGGER_PULLED = 0.5f;

class CPadPlay
{
public:
    void Read(CGame& game, const PadPlayScene& scene, CPads& pads, PadInput& input);

private:
    void FollowPlugs(CGame& game, const PadPlayScene& scene, const CPads& pads, PadInput& input);
    void PressButtons(const CGame& game, const PadPlayScene& scene, const PadState& now, PadInput& input);
    void RunAndAim(CGame& game, const PadPlayScene& scene, const PadState& now, PadInput& input);
    void TurnWithRunningStick(CGame& game, const PadPlayScene& scene, const StickOutput& run, PadInput& input);
    void PointAt(const CGame& game, float x, float y, PadInput& input);
    void Rumble(const CGame& game, const PadPlayScene& scene, CPads& pads);

    PadState last;
    bool pausedByPad = false;
    // The aiming stick aimed in the last pass, and the direction it aimed at last.
    bool aiming = false;
    float aimX = 0, aimY = 0;
    // The running stick was pushed in the last pass, in the direction it set the soldier's turn to.
    bool running = false;
    float runX = 0, runY = 0;
    // A turn of the running stick in progress, toward this heading (degrees, as the models turn).
    bool turning = false;
    float turnTo = 0;
    // Where the pad last put the pointer (the game's coordinates): another pointer there means the
    // mouse moved since.
    float pointedX = -1, pointedY = -1;
    // What the pad's pulses follow.
    int health = 0;
    int shells = 0;
    uint32_t levelRuns = 0;
};
