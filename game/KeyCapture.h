// Which key the player means while the options screen waits for one: a key pressed alone. A key
// pressed while a modifier is held is part of a combination (Alt+F4, Ctrl+S) and means none; a
// modifier means itself when it is released and no other key went down while it was held.
#pragma once
#include <SDL.h>

class CKeyCapture
{
public:
    // Forgets a modifier held so far: the wait for a key starts or ends.
    void Clear() { heldModifier = SDLK_UNKNOWN; }
    // The key a press means, or SDLK_UNKNOWN for none (yet).
    SDLKey KeyDown(SDLKey key, SDLMod mod);
    // The key a release means: the modifier pressed alone, or SDLK_UNKNOWN.
    SDLKey KeyUp(SDLKey key);
    // A key went down that the game does not see (the application took it, like Alt+Enter).
    void KeyTaken() { Clear(); }

private:
    SDLKey heldModifier = SDLK_UNKNOWN;
};
