// The pads: SDL 2's game controllers, read straight from SDL 2. The SDL 1.2 layer the window runs on
// loads SDL 2 itself, but it lists pads only once at start-up, drops SDL 2's device-added and
// device-removed events and cannot rumble; so this unit asks SDL 2 directly. Its functions are
// resolved by name from the SDL 2 library the layer loaded (dlsym), because the names both libraries
// define (SDL_Init, SDL_NumJoysticks...) bind to the layer's at link time. Nothing here needs SDL 2
// at build time beyond its headers, and a machine without it plays without pads.
//
// One pad is in use at a time: the first one plugged in; when it is pulled out, the next.
// SDL 2 reads SDL_GAMECONTROLLERCONFIG itself when its game controllers start, so a pad it does
// not know can be given a mapping there.
#pragma once
#include "PadButtons.h"
#include <cstdint>
#include <string>

struct PadState
{
    float axes[PAD_AXIS_COUNT] = {};
    bool buttons[PAD_BUTTON_COUNT] = {};
};

enum PadChange
{
    PAD_UNCHANGED,
    PAD_PLUGGED_IN,
    PAD_PULLED_OUT
};

class CPads
{
public:
    CPads() = default;
    ~CPads();
    CPads(const CPads&) = delete;
    CPads& operator=(const CPads&) = delete;

    // Once a pass: starts SDL 2's game controllers the first time, takes up a pad plugged in,
    // lets go of one pulled out, and reads the one in use.
    void Poll();
    bool InUse() const { return pad != nullptr; }
    // The pad in use as this pass read it; all at rest without one.
    const PadState& State() const { return state; }
    // The name of the pad in use, or of the one pulled out in this pass.
    const std::string& Name() const { return name; }
    // The pad's button that confirms on a screen, and the one that goes back: A and B, swapped on a
    // Nintendo pad whose buttons SDL 2 names by place, so that its players confirm with the A they see.
    PadButton ConfirmButton() const { return confirmsWithB ? PAD_BUTTON_B : PAD_BUTTON_A; }
    PadButton BackButton() const { return confirmsWithB ? PAD_BUTTON_A : PAD_BUTTON_B; }
    // Whether a pad was plugged in or pulled out in this pass.
    PadChange Change() const { return change; }
    // A pulse of `strength` (0 to 1) for `ms`, where the pad has a motor; nothing otherwise.
    void Rumble(float strength, uint32_t ms);
    // Lets go of the pad and SDL 2's game controllers; before SDL quits (the SDL 1.2 layer's
    // SDL_Quit quits SDL 2 as well). The next Poll starts again.
    void Close();

private:
    bool Start();
    void TakeUpFirstPad();
    void SayUnmapped(int index);
    void Read();

    // SDL 2's SDL_GameController of the pad in use.
    void* pad = nullptr;
    bool tried = false;
    bool started = false;
    // The instance number of the newest joystick seen: SDL 2 counts them up for the whole program.
    int newestJoystick = -1;
    PadState state;
    std::string name;
    bool confirmsWithB = false;
    PadChange change = PAD_UNCHANGED;
};

// The function `name` of the SDL 2 library the SDL 1.2 layer runs on (loaded if it is not yet), or
// null where there is none; the tests attach their virtual pads through it.
void* Sdl2Function(const char* name);
