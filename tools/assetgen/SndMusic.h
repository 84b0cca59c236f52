// A small step sequencer: songs are lists of notes on instruments, rendered into a stereo loop.
// Notes that ring past the end of the loop wrap around to its start, and the echo is circular
// too, so the end of the track flows into its beginning without a click.
#pragma once
#include "SndSynth.h"
#include <string>
#include <vector>

enum class Instrument { Kick, Snare, Hat, OpenHat, Bass, Guitar, Pad, Lead, Bell, Pluck };

struct NoteEvent
{
    Instrument instrument;
    double beat;    // start, in beats from the loop start
    double length;  // in beats
    int note;       // MIDI note number (ignored by drums)
    float velocity;
};

struct Song
{
    double bpm = 120;
    int beats = 0;      // loop length
    double echoBeats = 0.75;  // delay of the echo on the lead, bell and pluck
    float echoFeedback = 0.35f;
    std::vector<NoteEvent> notes;

    double BeatSeconds() const { return 60.0 / bpm; }
    // Adds a line written as space-separated tokens, each `stepBeats` long unless followed by
    // ":n" steps: a note such as "E4", "F#3" or "Bb2", or "." for a rest.
    void Line(Instrument instrument, double startBeat, double stepBeats, const std::string& tokens, float velocity = 1.0f);
    // Adds drum hits from a pattern of one character per step: "x" a hit, "X" an accent, anything else a rest.
    void Drums(Instrument instrument, double startBeat, double stepBeats, const std::string& pattern, float velocity = 1.0f);
    // Adds a chord of `notes` held for `length` beats.
    void Chord(Instrument instrument, double beat, double length, const std::vector<int>& notes, float velocity = 1.0f);
};

// The MIDI number of a note name such as "C4" (middle C = 60), "F#3" or "Bb2"; -1 if not a note.
int NoteNumber(const std::string& name);

// Renders one note of an instrument, including its release tail.
std::vector<float> RenderNote(Instrument instrument, int note, double seconds, float velocity, uint32_t seed);
// Where an instrument sits in the stereo field (-1 left .. 1 right) and whether it feeds the echo.
float PanOf(Instrument instrument);
bool EchoOf(Instrument instrument);

// The whole loop, stereo, mastered to `peak`.
Sound RenderSong(const Song& song, float peak);
