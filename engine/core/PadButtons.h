// A pad's buttons and axes in the layout every pad is mapped to (SDL 2's game controller layout, in
// its order), and the buttons' names as SDL names them: the settings file binds them by name.
#pragma once
#include <optional>
#include <string>

enum PadButton
{
    PAD_BUTTON_A,
    PAD_BUTTON_B,
    PAD_BUTTON_X,
    PAD_BUTTON_Y,
    PAD_BUTTON_BACK,
    PAD_BUTTON_GUIDE,
    PAD_BUTTON_START,
    PAD_BUTTON_LEFT_STICK,
    PAD_BUTTON_RIGHT_STICK,
    PAD_BUTTON_LEFT_SHOULDER,
    PAD_BUTTON_RIGHT_SHOULDER,
    PAD_BUTTON_DPAD_UP,
    PAD_BUTTON_DPAD_DOWN,
    PAD_BUTTON_DPAD_LEFT,
    PAD_BUTTON_DPAD_RIGHT,
    PAD_BUTTON_MISC1,
    PAD_BUTTON_PADDLE1,
    PAD_BUTTON_PADDLE2,
    PAD_BUTTON_PADDLE3,
    PAD_BUTTON_PADDLE4,
    PAD_BUTTON_TOUCHPAD,
    PAD_BUTTON_COUNT,
    // No button: an action without one.
    PAD_NO_BUTTON = PAD_BUTTON_COUNT
};

// Sticks from -1 to 1 (y grows downwards), triggers from 0 to 1.
enum PadAxis
{
    PAD_AXIS_LEFT_X,
    PAD_AXIS_LEFT_Y,
    PAD_AXIS_RIGHT_X,
    PAD_AXIS_RIGHT_Y,
    PAD_AXIS_LEFT_TRIGGER,
    PAD_AXIS_RIGHT_TRIGGER,
    PAD_AXIS_COUNT
};

// SDL's name of `button` ("a", "leftshoulder", "dpup"...), "none" for PAD_NO_BUTTON.
std::string PadButtonName(PadButton button);
// The button of that name, PAD_NO_BUTTON for "none"; nothing for any other text.
std::optional<PadButton> PadButtonByName(const std::string& name);
