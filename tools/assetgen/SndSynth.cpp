#include "SndSynth.h"
#include <algorithm>
#include <cmath>

Sound MakeMono(double seconds)
{
    Sound sound;
    sound.samples.assign(size_t(seconds * kSampleRate), 0.0f);
    return sound;
}

void Normalize(Sound& sound, float peak)
{
    float largest = 0;
    for (const float s : sound.samples) largest = std::max(largest, std::fabs(s));
    if (largest <= 0) return;
    const float gain = peak / largest;
    for (float& s : sound.samples) s *= gain;
}

void FadeOut(Sound& sound, double seconds)
{
    const size_t frames = sound.Frames(), fade = std::min(frames, size_t(seconds * kSampleRate));
    for (size_t i = 0; i < fade; i++) {
        const float gain = float(i) / float(fade);
        for (int c = 0; c < sound.channels; c++) sound.samples[(frames - 1 - i) * sound.channels + c] *= gain;
    }
}

float Noise::White()
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / 2147483648.0f - 1.0f;
}

double Oscillator::Advance(double hz)
{
    const double step = hz / kSampleRate;
    phase += step;
    if (phase >= 1) phase -= std::floor(phase);
    return step;
}

float Oscillator::Sine(double hz)
{
    const float v = float(std::sin(kTwoPi * phase));
    Advance(hz);
    return v;
}

// Polynomial band-limited step: softens the jump of a saw or square at the wrap.
static double PolyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

float Oscillator::Saw(double hz)
{
    const double dt = hz / kSampleRate;
    const double v = 2 * phase - 1 - PolyBlep(phase, dt);
    Advance(hz);
    return float(v);
}

float Oscillator::Square(double hz, double duty)
{
    const double dt = hz / kSampleRate;
    double v = phase < duty ? 1 : -1;
    v += PolyBlep(phase, dt);
    v -= PolyBlep(std::fmod(phase + 1 - duty, 1.0), dt);
    Advance(hz);
    return float(v);
}

float Oscillator::Triangle(double hz)
{
    const double v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    Advance(hz);
    return float(v);
}

float LowPass::Run(float in, double hz)
{
    const double a = 1 - std::exp(-kTwoPi * std::max(hz, 1.0) / kSampleRate);
    state += float(a) * (in - state);
    return state;
}

float HighPass::Run(float in, double hz) { return in - low.Run(in, hz); }

void Resonant::Step(float in, double hz, double q)
{
    const float f = float(2 * std::sin(3.141592653589793 * std::min(hz, kSampleRate / 6.0) / kSampleRate));
    const float damp = float(1 / std::max(q, 0.5));
    low += f * band;
    const float high = in - low - damp * band;
    band += f * high;
}

float Resonant::BandPass(float in, double hz, double q)
{
    Step(in, hz, q);
    return band;
}

float Resonant::LowPassOut(float in, double hz, double q)
{
    Step(in, hz, q);
    return low;
}

float Decay(double t, double attack, double seconds)
{
    if (t < 0) return 0;
    if (t < attack) return float(t / attack);
    return float(std::exp(-(t - attack) / seconds));
}

double Ramp(double t, double t0, double t1, double from, double to)
{
    if (t <= t0) return from;
    if (t >= t1) return to;
    return from + (to - from) * (t - t0) / (t1 - t0);
}

float Drive(float in, float amount) { return float(std::tanh(in * amount) / std::tanh(amount)); }

double NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
