// Sound files for the tests that play through the real mixer.
#pragma once
#include <cstdint>
#include <vector>

// A mono 16-bit 44100 Hz sine tone of `ms` milliseconds as a WAV file.
std::vector<uint8_t> ToneWav(int ms);
