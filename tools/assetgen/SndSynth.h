// Building blocks of the synthesised sounds: a seeded noise source, oscillators, envelopes,
// filters and a mono/stereo sample buffer at the mixer's rate.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

// Float samples in -1..1, interleaved when stereo.
struct Sound
{
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return samples.size() / size_t(channels); }
    double Seconds() const { return double(Frames()) / kSampleRate; }
};

Sound MakeMono(double seconds);
// Scales the sound so that its largest magnitude is `peak`.
void Normalize(Sound& sound, float peak);
// Fades the last `seconds` to silence (no click at the end).
void FadeOut(Sound& sound, double seconds);

// A small deterministic generator (no global state).
class Noise
{
public:
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1u) {}
    float White();  // -1..1
private:
    uint32_t state;
};

// A phase accumulator: call with the frequency of each sample.
class Oscillator
{
public:
    float Sine(double hz);
    float Saw(double hz);     // band-limited by a one-sample correction at the wrap
    float Square(double hz, double duty = 0.5);
    float Triangle(double hz);
    double phase = 0;  // 0..1
private:
    double Advance(double hz);
};

// One-pole low-pass (cutoff in Hz may change every sample).
class LowPass
{
public:
    float Run(float in, double hz);
private:
    float state = 0;
};

class HighPass
{
public:
    float Run(float in, double hz);
private:
    LowPass low;
};

// State-variable filter: band-pass and low-pass outputs with resonance `q` (0.5 = gentle).
class Resonant
{
public:
    float BandPass(float in, double hz, double q);
    float LowPassOut(float in, double hz, double q);
private:
    void Step(float in, double hz, double q);
    float low = 0, band = 0;
};

// Exponential decay of `seconds` time constant at time `t`, after a linear attack.
float Decay(double t, double attack, double seconds);
// Linear ramp from `from` to `to` over [t0, t1], held outside.
double Ramp(double t, double t0, double t1, double from, double to);
// Soft clipping.
float Drive(float in, float amount);
// Frequency of a MIDI note number.
double NoteHz(double note);
