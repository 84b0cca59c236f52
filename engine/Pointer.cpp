#include "Pointer.h"
#include <SDL.h>

namespace
{
SDL_Cursor* blank = nullptr;
// The pointer shown before the first hiding, given back by ShowPointer.
SDL_Cursor* visible = nullptr;
} // namespace

void HidePointer()
{
    if (!blank) {
        // 8 x 8 pixels, every one transparent (data and mask bits 0).
        Uint8 none[8] = {};
        visible = SDL_GetCursor();
        blank = SDL_CreateCursor(none, none, 8, 8, 0, 0);
    }
    if (blank) SDL_SetCursor(blank);
}

void ShowPointer()
{
    if (blank && visible && SDL_GetCursor() == blank) SDL_SetCursor(visible);
}

bool PointerHidden()
{
    return blank && SDL_GetCursor() == blank;
}

void ReleasePointer()
{
    ShowPointer();
    if (blank) SDL_FreeCursor(blank);
    ForgetPointer();
}

void ForgetPointer()
{
    blank = nullptr;
    visible = nullptr;
}
