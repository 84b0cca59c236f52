// The generated sounds: 16-bit PCM WAV at the mixer's rate, effects short and mastered near full
// scale, music long, about four times quieter and looping without a click; all load through
// CSound under SDL's dummy audio driver.
#include "GeneratedAssets.h"
#include "ImageReaders.h"
#include "Sound.h"
#include "TestSupport.h"
#include <SDL.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct Wav
{
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;  // interleaved

    size_t Frames() const { return channels ? samples.size() / channels : 0; }
    double Seconds() const { return rate ? double(Frames()) / rate : 0; }
    int Peak() const
    {
        int peak = 0;
        for (const int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
        return peak;
    }
};

// Reads the RIFF chunks of a generated file; fails the test on anything unexpected.
Wav ReadWav(const std::string& name)
{
    Wav wav;
    std::vector<uint8_t> b;
    if (ReadWholeFile(GeneratedDataDir() + "/sounds/" + name, b) != FileRead::Ok || b.size() < 12) {
        ADD_FAILURE() << name << " is missing";
        return wav;
    }
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF") << name;
    EXPECT_EQ(ReadLittleEndian(b, 4, 4), b.size() - 8) << name;
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE") << name;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const uint32_t size = ReadLittleEndian(b, at + 4, 4);
        if (at + 8 + size > b.size()) {
            ADD_FAILURE() << name << ": chunk " << id << " runs past the end";
            break;
        }
        if (id == "fmt ") {
            wav.format = uint16_t(ReadLittleEndian(b, at + 8, 2));
            wav.channels = uint16_t(ReadLittleEndian(b, at + 10, 2));
            wav.rate = ReadLittleEndian(b, at + 12, 4);
            wav.bits = uint16_t(ReadLittleEndian(b, at + 22, 2));
        } else if (id == "data") {
            for (size_t i = 0; i + 1 < size; i += 2) wav.samples.push_back(int16_t(ReadLittleEndian(b, at + 8 + i, 2)));
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

// The largest sample-to-sample step that 99% of the steps of one channel stay below.
int TypicalStep(const Wav& wav, int channel)
{
    std::vector<int> steps;
    for (size_t i = 1; i < wav.Frames(); i++)
        steps.push_back(std::abs(wav.samples[i * wav.channels + channel] - wav.samples[(i - 1) * wav.channels + channel]));
    std::sort(steps.begin(), steps.end());
    return steps.empty() ? 0 : steps[steps.size() * 99 / 100];
}

double ZeroCrossingsPerSecond(const Wav& wav)
{
    size_t crossings = 0;
    for (size_t i = 1; i < wav.samples.size(); i++) crossings += (wav.samples[i - 1] < 0) != (wav.samples[i] < 0);
    return crossings / std::max(wav.Seconds(), 1e-9);
}

// When the sound's energy arrives on average, in seconds from its start.
double EnergyCentre(const Wav& wav)
{
    double energy = 0, moment = 0;
    for (size_t i = 0; i < wav.samples.size(); i++) {
        const double e = double(wav.samples[i]) * wav.samples[i];
        energy += e;
        moment += e * (i / wav.channels);
    }
    return energy > 0 ? moment / energy / wav.rate : 0;
}

// How different two measures are, relative to the larger.
double Apart(double a, double b) { return std::fabs(a - b) / std::max({std::fabs(a), std::fabs(b), 1e-9}); }

} // namespace

TEST(GeneratedSounds, EveryFileIsSixteenBitPcmAtTheMixerRate)
{
    std::vector<std::string> all = GeneratedEffects();
    all.insert(all.end(), GeneratedMusic().begin(), GeneratedMusic().end());
    for (const std::string& name : all) {
        const Wav wav = ReadWav(name);
        EXPECT_EQ(wav.format, 1) << name;
        EXPECT_EQ(wav.bits, 16) << name;
        EXPECT_EQ(wav.rate, 44100u) << name;
        EXPECT_TRUE(wav.channels == 1 || wav.channels == 2) << name;
    }
}

TEST(GeneratedSounds, EffectsAreShortAndLoudWithoutClipping)
{
    for (const std::string& name : GeneratedEffects()) {
        const Wav wav = ReadWav(name);
        EXPECT_GT(wav.Seconds(), 0.1) << name;
        EXPECT_LT(wav.Seconds(), 1.5) << name;
        EXPECT_GT(wav.Peak(), 0.8 * 32767) << name;
        EXPECT_LT(wav.Peak(), 32767) << name;
        // A sound that ends on a non-zero sample clicks when it stops.
        EXPECT_LT(std::abs(wav.samples.back()), 200) << name;
    }
}

TEST(GeneratedSounds, EffectsSoundDifferentFromEachOther)
{
    std::vector<Wav> effects;
    for (const std::string& name : GeneratedEffects()) effects.push_back(ReadWav(name));
    for (size_t i = 0; i < effects.size(); i++)
        for (size_t j = i + 1; j < effects.size(); j++) {
            // Alike would be: the same length, brightness (how often the wave crosses zero) and
            // shape in time (when the energy arrives).
            const Wav& x = effects[i];
            const Wav& y = effects[j];
            EXPECT_TRUE(Apart(x.Seconds(), y.Seconds()) > 0.05 ||
                        Apart(ZeroCrossingsPerSecond(x), ZeroCrossingsPerSecond(y)) > 0.2 ||
                        Apart(EnergyCentre(x), EnergyCentre(y)) > 0.2)
                << GeneratedEffects()[i] << " and " << GeneratedEffects()[j] << " are too alike";
        }
}

TEST(GeneratedSounds, MusicIsLongQuieterAndLoopsWithoutAClick)
{
    int loudestEffect = 0;
    for (const std::string& name : GeneratedEffects()) loudestEffect = std::max(loudestEffect, ReadWav(name).Peak());
    for (const std::string& name : GeneratedMusic()) {
        const Wav wav = ReadWav(name);
        ASSERT_GT(wav.channels, 0) << name;
        EXPECT_GE(wav.Seconds(), 20.0) << name;
        EXPECT_GT(wav.Peak(), loudestEffect / 6) << name;
        EXPECT_LT(wav.Peak(), loudestEffect / 3) << name;
        for (int c = 0; c < wav.channels; c++) {
            const int jump = std::abs(wav.samples[c] - wav.samples[(wav.Frames() - 1) * wav.channels + c]);
            EXPECT_LE(jump, TypicalStep(wav, c)) << name << " channel " << c;
        }
    }
}

class GeneratedSoundsInMixer : public ::testing::Test
{
protected:
    ScopedWorkingDir inData{GeneratedDataDir()};

    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048), 0) << Mix_GetError();
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_F(GeneratedSoundsInMixer, EveryFileLoadsThroughCSound)
{
    std::vector<std::string> all = GeneratedEffects();
    all.insert(all.end(), GeneratedMusic().begin(), GeneratedMusic().end());
    for (const std::string& name : all) {
        const size_t frames = ReadWav(name).Frames();
        CSound sound;
        StdoutCapture capture;
        EXPECT_TRUE(sound.Load(name));
        EXPECT_EQ(capture.Take(), "loading.. sounds/" + name + "..ok\n");
        ASSERT_NE(sound.chunk, nullptr) << name;
        // The mixer holds every frame, in stereo 16-bit at its own (equal) rate.
        EXPECT_EQ(sound.chunk->alen, frames * 4) << name;
    }
}
