// What the game makes of a pad in one pass, in the terms of the input it already reads: presses of
// the bound keys, the aim as pointer motion, keys held and the fire button held. The live input
// source hands these out after SDL's own, in the same pass; a recording keeps them as it keeps the
// keyboard and the mouse, so a replay needs no pad.
#pragma once
#include <SDL.h>

struct PadInput
{
    static constexpr int MAX_EVENTS = 16;
    static constexpr int MAX_HELD = 8;

    SDL_Event events[MAX_EVENTS];
    int eventCount = 0;
    SDLKey held[MAX_HELD];
    int heldCount = 0;
    bool fire = false;

    void Clear()
    {
        eventCount = 0;
        heldCount = 0;
        fire = false;
    }
    // Past the limits a pass's input is dropped rather than grown: a pass never allocates.
    void Add(const SDL_Event& event)
    {
        if (eventCount < MAX_EVENTS) events[eventCount++] = event;
    }
    void Hold(SDLKey key)
    {
        if (heldCount < MAX_HELD) held[heldCount++] = key;
    }
};
