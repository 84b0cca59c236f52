// The instruments of the sequencer: drums from noise and pitched sines, synthesised bass,
// distorted guitar, pads, leads, bells and plucks.
#include "SndMusic.h"
#include <cmath>

namespace {

double Time(size_t i) { return double(i) / kSampleRate; }

std::vector<float> Buffer(double seconds) { return std::vector<float>(size_t(seconds * kSampleRate), 0.0f); }

// Attack, hold for the note's length, then release; zero at both ends.
float Gate(double t, double length, double attack, double release)
{
    if (t < attack) return float(t / attack);
    if (t < length) return 1.0f;
    return float(std::max(0.0, 1 - (t - length) / release));
}

std::vector<float> Kick(float velocity)
{
    std::vector<float> out = Buffer(0.4);
    double phase = 0;
    for (size_t i = 0; i < out.size(); i++) {
        const double t = Time(i);
        phase += (45 + 110 * std::exp(-t / 0.03)) / kSampleRate;
        out[i] = float(std::sin(kTwoPi * phase)) * Decay(t, 0.001, 0.14) * float(Ramp(t, 0.3, 0.4, 1, 0)) * velocity;
    }
    return out;
}

std::vector<float> Snare(float velocity, uint32_t seed)
{
    std::vector<float> out = Buffer(0.3);
    Noise noise(seed);
    HighPass high;
    for (size_t i = 0; i < out.size(); i++) {
        const double t = Time(i);
        const float rattle = high.Run(noise.White(), 1200) * Decay(t, 0.001, 0.07);
        const float tone = float(std::sin(kTwoPi * 185 * t)) * Decay(t, 0.001, 0.04);
        out[i] = (rattle * 0.8f + tone * 0.6f) * float(Ramp(t, 0.25, 0.3, 1, 0)) * velocity;
    }
    return out;
}

std::vector<float> Hat(float velocity, uint32_t seed, double decay)
{
    std::vector<float> out = Buffer(decay * 5);
    Noise noise(seed);
    HighPass high;
    for (size_t i = 0; i < out.size(); i++) {
        const double t = Time(i);
        out[i] = high.Run(noise.White(), 7000) * Decay(t, 0.0005, decay) * float(Ramp(t, decay * 4, decay * 5, 1, 0)) * velocity * 0.5f;
    }
    return out;
}

std::vector<float> Bass(int note, double length, float velocity)
{
    std::vector<float> out = Buffer(length + 0.06);
    Oscillator saw, sub;
    LowPass filter;
    const double hz = NoteHz(note);
    for (size_t i = 0; i < out.size(); i++) {
        const double t = Time(i);
        const float raw = saw.Saw(hz) * 0.6f + sub.Square(hz / 2) * 0.4f;
        const float cut = filter.Run(raw, 250 + 1400 * std::exp(-t / 0.08));
        out[i] = Drive(cut * 1.5f, 1.5f) * Gate(t, length, 0.004, 0.05) * velocity * 0.8f;
    }
    return out;
}

std::vector<float> Guitar(int note, double length, float velocity)
{
    std::vector<float> out = Buffer(length + 0.08);
    Oscillator a, b, c, d;
    LowPass tone;
    const double hz = NoteHz(note);
    for (size_t i = 0; i < out.size(); i++) {
        const double t = Time(i);
        // A power chord: root, fifth and octave, slightly detuned, driven hard.
        const float raw = a.Saw(hz * 1.003) + b.Saw(hz * 0.997) + 0.8f * c.Saw(hz * 1.4983) + 0.5f * d.Saw(hz * 2.002);
        const float driven = Drive(raw * 2.0f, 4.0f);
        out[i] = tone.Run(driven, 2600) * Decay(t, 0.003, 0.5) * Gate(t, length, 0.003, 0.07) * velocity * 0.5f;
    }
    return out;
}

std::vector<float> Pad(int note, double length, float velocity)
{
    std::vector<float> out = Buffer(length + 0.8);
    Oscillator a, b, c;
    LowPass filter;
    const double hz = NoteHz(note);
    for (size_t i = 0; i < out.size(); i++) {
        const double t = Time(i);
        const float raw = a.Saw(hz * 0.995) + b.Saw(hz * 1.005) + 0.5f * c.Triangle(hz * 0.5);
        out[i] = filter.Run(raw, 700 + 250 * std::sin(kTwoPi * 0.2 * t)) * Gate(t, length, 0.4, 0.8) * velocity * 0.3f;
    }
    return out;
}

std::vector<float> Lead(int note, double length, float velocity)
{
    std::vector<float> out = Buffer(length + 0.12);
    Oscillator osc, osc2;
    LowPass filter;
    const double hz = NoteHz(note);
    for (size_t i = 0; i < out.size(); i++) {
        const double t = Time(i);
        const double vibrato = 1 + 0.006 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.2);
        const float raw = osc.Square(hz * vibrato, 0.35) * 0.6f + osc2.Saw(hz * vibrato * 1.004) * 0.4f;
        out[i] = filter.Run(raw, 3200) * Gate(t, length, 0.01, 0.1) * velocity * 0.45f;
    }
    return out;
}

std::vector<float> Bell(int note, double length, float velocity)
{
    std::vector<float> out = Buffer(std::max(length, 0.3) + 1.6);
    const double hz = NoteHz(note), end = double(out.size()) / kSampleRate;
    for (size_t i = 0; i < out.size(); i++) {
        const double t = Time(i);
        const double partials = std::sin(kTwoPi * hz * t) + 0.4 * std::sin(kTwoPi * hz * 2.76 * t) * std::exp(-t / 0.25) +
                                0.2 * std::sin(kTwoPi * hz * 5.4 * t) * std::exp(-t / 0.08);
        out[i] = float(partials) * Decay(t, 0.002, 0.6) * float(Ramp(t, end - 0.1, end, 1, 0)) * velocity * 0.5f;
    }
    return out;
}

std::vector<float> Pluck(int note, double length, float velocity)
{
    std::vector<float> out = Buffer(length + 0.25);
    Oscillator a, b;
    LowPass filter;
    const double hz = NoteHz(note);
    for (size_t i = 0; i < out.size(); i++) {
        const double t = Time(i);
        const float raw = a.Saw(hz) + 0.5f * b.Square(hz * 1.002, 0.25);
        out[i] = filter.Run(raw, 300 + 3500 * std::exp(-t / 0.06)) * Decay(t, 0.002, 0.2) * Gate(t, length, 0.002, 0.2) *
                 velocity * 0.5f;
    }
    return out;
}

}  // namespace

std::vector<float> RenderNote(Instrument instrument, int note, double seconds, float velocity, uint32_t seed)
{
    switch (instrument) {
    case Instrument::Kick: return Kick(velocity);
    case Instrument::Snare: return Snare(velocity, seed);
    case Instrument::Hat: return Hat(velocity, seed, 0.025);
    case Instrument::OpenHat: return Hat(velocity, seed, 0.12);
    case Instrument::Bass: return Bass(note, seconds, velocity);
    case Instrument::Guitar: return Guitar(note, seconds, velocity);
    case Instrument::Pad: return Pad(note, seconds, velocity);
    case Instrument::Lead: return Lead(note, seconds, velocity);
    case Instrument::Bell: return Bell(note, seconds, velocity);
    case Instrument::Pluck: return Pluck(note, seconds, velocity);
    }
    return {};
}

float PanOf(Instrument instrument)
{
    switch (instrument) {
    case Instrument::Hat:
    case Instrument::OpenHat: return 0.35f;
    case Instrument::Guitar: return -0.3f;
    case Instrument::Pluck: return 0.3f;
    case Instrument::Lead: return -0.1f;
    case Instrument::Bell: return 0.2f;
    default: return 0.0f;
    }
}

bool EchoOf(Instrument instrument)
{
    return instrument == Instrument::Lead || instrument == Instrument::Bell || instrument == Instrument::Pluck ||
           instrument == Instrument::Snare;
}
