#include "SndWav.h"
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

// Appends `value` as `bytes` little-endian bytes.
static void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; i++) out.push_back(uint8_t(value >> (8 * i)));
}

static void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

bool WriteWav(const std::string& path, const Sound& sound)
{
    const uint32_t dataSize = uint32_t(sound.samples.size() * 2);
    const uint32_t channels = uint32_t(sound.channels);
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    PutLE(out, 36 + dataSize, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, channels, 2);
    PutLE(out, kSampleRate, 4);
    PutLE(out, kSampleRate * channels * 2, 4);
    PutLE(out, channels * 2, 2);
    PutLE(out, 16, 2);
    PutTag(out, "data");
    PutLE(out, dataSize, 4);
    for (const float s : sound.samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutLE(out, uint32_t(int16_t(v)) & 0xffff, 2);
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return bool(file);
}
