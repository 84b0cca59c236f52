#include "Display.h"
#include <SDL.h>
#include <cstdlib>
#include <string>

const char* const NO_DISPLAY_MESSAGE = "rozizod: no display found (set DISPLAY, or run under a desktop session)";

bool DisplayAvailable()
{
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (requested && *requested) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == -1) return false;
    char buffer[64] = "";
    const char* name = SDL_VideoDriverName(buffer, sizeof buffer);
    const std::string driver = name ? name : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return !driver.empty() && driver != "offscreen" && driver != "dummy";
}
