// Whether there is a display to play on. Left to itself SDL falls back to an offscreen or dummy
// video driver when it finds no display, and the game would then run invisibly.
#pragma once

extern const char* const NO_DISPLAY_MESSAGE;

// True when SDL_VIDEODRIVER names a driver (the user chose it), or when the driver SDL picks by
// itself shows a window somewhere; false when it would be an offscreen or dummy one, or none at all.
bool DisplayAvailable();

// Ends the process with a message when the connection to the X server breaks (the session ended,
// the server was stopped) instead of leaving it to Xlib. Call before SDL starts, so that SDL's own
// handler, which it chains in front, ends in this one.
void ExitWhenDisplayLost();
