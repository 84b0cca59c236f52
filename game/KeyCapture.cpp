#include "KeyCapture.h"

namespace
{
struct ModifierKey
{
    SDLKey key;
    int bit;
};

// Shift, Ctrl, Alt, Meta, Super and Alt Gr, with their bits in a modifier mask (Super has none).
const ModifierKey MODIFIER_KEYS[] = {
    {SDLK_LSHIFT, KMOD_LSHIFT}, {SDLK_RSHIFT, KMOD_RSHIFT}, {SDLK_LCTRL, KMOD_LCTRL},   {SDLK_RCTRL, KMOD_RCTRL},
    {SDLK_LALT, KMOD_LALT},     {SDLK_RALT, KMOD_RALT},     {SDLK_LMETA, KMOD_LMETA},   {SDLK_RMETA, KMOD_RMETA},
    {SDLK_LSUPER, KMOD_NONE},   {SDLK_RSUPER, KMOD_NONE},   {SDLK_MODE, KMOD_MODE},
};

// The modifiers that make a combination; Num Lock and Caps Lock are states, not held keys.
const int COMBINING = KMOD_SHIFT | KMOD_CTRL | KMOD_ALT | KMOD_META | KMOD_MODE;

const ModifierKey* FindModifier(SDLKey key)
{
    for (const ModifierKey& m : MODIFIER_KEYS)
        if (m.key == key) return &m;
    return nullptr;
}
} // namespace

SDLKey CKeyCapture::KeyDown(SDLKey key, SDLMod mod)
{
    const ModifierKey* modifier = FindModifier(key);
    // The key's own bit may or may not be in `mod` on its own press.
    const bool otherHeld = heldModifier != SDLK_UNKNOWN || (mod & COMBINING & ~(modifier ? modifier->bit : 0)) != 0;
    Clear();
    if (otherHeld) return SDLK_UNKNOWN;
    if (modifier) {
        heldModifier = key;
        return SDLK_UNKNOWN;
    }
    return key;
}

SDLKey CKeyCapture::KeyUp(SDLKey key)
{
    if (key != heldModifier) return SDLK_UNKNOWN;
    Clear();
    return key;
}
