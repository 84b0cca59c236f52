/*
 * Translates between buttons and their names through one table, whose index is the enum value.
 */
#include "PadButtons.h"

namespace
{
// In the order of PadButton, then the name of no button.
const char* const NAMES[PAD_BUTTON_COUNT + 1] = {
    "a",        "b",           "x",            "y",           "back",   "guide",   "start",
    "leftstick", "rightstick", "leftshoulder", "rightshoulder", "dpup", "dpdown",  "dpleft",
    "dpright",  "misc1",       "paddle1",      "paddle2",     "paddle3", "paddle4", "touchpad",
    "none",
};
} // namespace

std::string PadButtonName(PadButton button)
{
    // PAD_NO_BUTTON is itself a valid index, the table's last entry; values outside the range also
    // read as "none".
    return button >= 0 && button <= PAD_NO_BUTTON ? NAMES[button] : NAMES[PAD_NO_BUTTON];
}

std::optional<PadButton> PadButtonByName(const std::string& name)
{
    for (int b = 0; b <= PAD_NO_BUTTON; b++)
        if (name == NAMES[b]) return static_cast<PadButton>(b);
    return std::nullopt;
}
