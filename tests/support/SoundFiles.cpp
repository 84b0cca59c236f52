#include "SoundFiles.h"
#include <cmath>

std::vector<uint8_t> ToneWav(int ms)
{
    const uint32_t samples = 44100u * uint32_t(ms) / 1000u, dataBytes = samples * 2;
    std::vector<uint8_t> out;
    const auto put = [&out](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    const auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);        // PCM
    put(1, 2);        // mono
    put(44100, 4);
    put(88200, 4);    // bytes per second
    put(2, 2);        // block align
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (uint32_t i = 0; i < samples; ++i) put(uint32_t(int16_t(8000 * std::sin(i * 0.06))) & 0xFFFF, 2);
    return out;
}
