#include "InputSource.h"

bool IsScreenshotKey(const SDL_Event& event)
{
    return (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SCREENSHOT_KEY;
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
