#include "Display.h"
#include <SDL.h>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <X11/Xlib.h>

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

namespace
{
// Xlib's own handler exits normally, and the exit handlers then shut SDL down over the dead
// connection, where it waits for an answer forever: a process spinning with no window. Nothing
// that needs the display can run any more, so the process ends here at once.
int LeaveOnDisplayLoss(::Display*)
{
    static const char message[] = "rozizod: the connection to the display was lost\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}
} // namespace

void ExitWhenDisplayLost()
{
    XSetIOErrorHandler(LeaveOnDisplayLoss);
}
