#include "SndMusic.h"
#include <cmath>
#include <sstream>

int NoteNumber(const std::string& name)
{
    static const int kPitch[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int pitch = kPitch[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') pitch++, i++;
    else if (name[i] == 'b') pitch--, i++;
    if (i >= name.size()) return -1;
    const int octave = std::atoi(name.c_str() + i);
    return 12 * (octave + 1) + pitch;
}

void Song::Line(Instrument instrument, double startBeat, double stepBeats, const std::string& tokens, float velocity)
{
    std::istringstream in(tokens);
    std::string token;
    double beat = startBeat;
    while (in >> token) {
        const size_t colon = token.find(':');
        const double steps = colon == std::string::npos ? 1.0 : std::atof(token.c_str() + colon + 1);
        const int note = NoteNumber(token.substr(0, colon));
        if (note >= 0) notes.push_back(NoteEvent{instrument, beat, steps * stepBeats, note, velocity});
        beat += steps * stepBeats;
    }
}

void Song::Drums(Instrument instrument, double startBeat, double stepBeats, const std::string& pattern, float velocity)
{
    for (size_t i = 0; i < pattern.size(); i++)
        if (pattern[i] == 'x' || pattern[i] == 'X')
            notes.push_back(NoteEvent{instrument, startBeat + i * stepBeats, stepBeats, 0,
                                      pattern[i] == 'X' ? velocity : velocity * 0.7f});
}

void Song::Chord(Instrument instrument, double beat, double length, const std::vector<int>& chord, float velocity)
{
    for (const int note : chord) notes.push_back(NoteEvent{instrument, beat, length, note, velocity});
}

Sound RenderSong(const Song& song, float peak)
{
    const double seconds = song.beats * song.BeatSeconds();
    const size_t frames = size_t(std::lround(seconds * kSampleRate));
    std::vector<float> left(frames, 0.0f), right(frames, 0.0f), echo(frames, 0.0f);
    uint32_t seed = 1;
    for (const NoteEvent& e : song.notes) {
        const std::vector<float> wave = RenderNote(e.instrument, e.note, e.length * song.BeatSeconds(), e.velocity, seed++);
        const double pan = (PanOf(e.instrument) + 1) * 0.25 * 3.141592653589793;  // equal-power pan law
        const float gl = float(std::cos(pan)), gr = float(std::sin(pan));
        const size_t start = size_t(std::lround(e.beat * song.BeatSeconds() * kSampleRate));
        const bool toEcho = EchoOf(e.instrument);
        for (size_t i = 0; i < wave.size(); i++) {
            const size_t at = (start + i) % frames;
            left[at] += wave[i] * gl;
            right[at] += wave[i] * gr;
            if (toEcho) echo[at] += wave[i];
        }
    }
    // Ping-pong echo: each repeat alternates sides and fades by the feedback.
    const size_t delay = size_t(std::lround(song.echoBeats * song.BeatSeconds() * kSampleRate));
    float gain = song.echoFeedback;
    for (int repeat = 1; repeat <= 6; repeat++, gain *= song.echoFeedback) {
        std::vector<float>& side = (repeat % 2) ? right : left;
        for (size_t i = 0; i < frames; i++) side[(i + repeat * delay) % frames] += echo[i] * gain;
    }
    Sound sound;
    sound.channels = 2;
    sound.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; i++) {
        sound.samples[2 * i] = left[i];
        sound.samples[2 * i + 1] = right[i];
    }
    Normalize(sound, peak);
    return sound;
}
