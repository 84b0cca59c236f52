// The WAV writer: 16-bit PCM at 44100 Hz, mono or stereo, the layout SDL_mixer reads.
#pragma once
#include "SndSynth.h"

// Converts -1..1 floats to 16-bit samples (clamped, rounded) and writes the file, creating the
// parent folders. Returns false on an I/O error.
bool WriteWav(const std::string& path, const Sound& sound);
