// Whether the SDL 1.2 layer over SDL 2 (sdl12-compat) draws the game's OpenGL picture into an
// off-screen frame buffer and copies it to the window scaled. The layer reads the choice once, when
// its video starts, so it holds for the whole run of that video.
#pragma once
#include <cstdint>

// An X server can drop a connection made within a millisecond or so of the same program's last
// one closing (seen with Xvfb: three in ten such connections closed by the server at once, none
// after a pause of a millisecond); a busy machine stretches that window. Video started again
// waits this long first.
const uint32_t VIDEO_RESTART_PAUSE_MS = 100;

// The copy is a second fill of the whole picture at every swap, as costly under a software
// rasterizer as the floor: only a picture shown scaled (a window scale above 1, or full screen
// from the start) goes through it. Takes effect at the next start of SDL's video.
void ChooseVideoScaling(bool scaled);
// The choice the next or running video starts with; the layer scales when nothing was chosen.
bool VideoScalingChosen();
