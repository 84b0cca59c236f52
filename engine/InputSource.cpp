#include "InputSource.h"
#include <algorithm>
#include <cstring>

bool IsKeyEvent(const SDL_Event& event, SDLKey key)
{
    return (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == key;
}

bool IsFullScreenToggle(const SDL_Event& event)
{
    // The key is read only from a key event: other events leave those bytes undefined.
    if (event.type != SDL_KEYDOWN) return false;
    const SDLKey key = event.key.keysym.sym;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
}

bool IsPlayersInput(const SDL_Event& event)
{
    return event.type == SDL_KEYDOWN || event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN;
}

bool CInputSource::TakenByApplication(const SDL_Event& event) const
{
    return IsKeyEvent(event, screenshotKey) || IsFullScreenToggle(event);
}

namespace
{
void MapPoint(const CPictureFrame& frame, Uint16& x, Uint16& y)
{
    int px = x, py = y;
    frame.ToPicture(px, py);
    x = static_cast<Uint16>(px);
    y = static_cast<Uint16>(py);
}

// The mouse's events as the picture sees them; a recording holds them so, whatever the window.
void MapToPicture(const CPictureFrame& frame, SDL_Event& event)
{
    if (event.type == SDL_MOUSEMOTION) {
        MapPoint(frame, event.motion.x, event.motion.y);
        int dx = event.motion.xrel, dy = event.motion.yrel;
        frame.ToPictureMotion(dx, dy);
        event.motion.xrel = static_cast<Sint16>(dx);
        event.motion.yrel = static_cast<Sint16>(dy);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        MapPoint(frame, event.button.x, event.button.y);
    }
}
} // namespace

bool CInputSource::PollEvent(SDL_Event& event)
{
    if (SDL_PollEvent(&event) == 1) {
        MapToPicture(frame, event);
        TakeHeldKeys();
        if (IsPlayersInput(event)) lastFromPad = false;
        return true;
    }
    if (padEventsGiven == pad.eventCount) return false;
    event = pad.events[padEventsGiven++];
    lastFromPad = true;
    return true;
}

void CInputSource::EndEvents()
{
    if (pad.heldCount > 0 || pad.fire) lastFromPad = true;
    padEventsGiven = 0;
    TakeHeldKeys();
}

// SDL's held keys with the pad's: SDL changes its array only as its events are polled.
void CInputSource::TakeHeldKeys()
{
    int count = 0;
    const uint8_t* keys = SDL_GetKeyState(&count);
    std::memcpy(held, keys, std::min<size_t>(SDLK_LAST, static_cast<size_t>(count)));
    for (int k = 0; k < pad.heldCount; k++) held[pad.held[k]] = 1;
}

bool CInputSource::IsLButtonDown() const
{
    return pad.fire || (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_LEFT));
}

CInputSource& CInputSource::Live()
{
    // Holds no state: every call reads SDL.
    static CInputSource live;
    return live;
}
