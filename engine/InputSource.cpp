#include "InputSource.h"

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

bool CInputSource::TakenByApplication(const SDL_Event& event) const
{
    return IsKeyEvent(event, screenshotKey) || IsFullScreenToggle(event);
}

bool CInputSource::PollEvent(SDL_Event& event)
{
    return SDL_PollEvent(&event) == 1;
}

const uint8_t* CInputSource::KeyState() const
{
    return SDL_GetKeyState(nullptr);
}

bool CInputSource::IsLButtonDown() const
{
    return SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_LEFT);
}

CInputSource& CInputSource::Live()
{
    // Holds no state: every call reads SDL.
    static CInputSource live;
    return live;
}
