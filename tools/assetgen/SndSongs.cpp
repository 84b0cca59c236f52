// The three music tracks: a slow, dark title theme, a driving metal track for level 1 and a
// mechanical, arpeggiated track for level 2.
#include "SndMusic.h"
#include "SndParts.h"

namespace {

constexpr double kSixteenth = 0.25, kEighth = 0.5;

// A drum groove of one bar repeated over `bars` bars from `startBar` (16 steps per bar).
void Groove(Song& song, int startBar, int bars, const char* kick, const char* snare, const char* hat)
{
    for (int bar = startBar; bar < startBar + bars; bar++) {
        song.Drums(Instrument::Kick, bar * 4.0, kSixteenth, kick);
        song.Drums(Instrument::Snare, bar * 4.0, kSixteenth, snare, 0.8f);
        song.Drums(Instrument::Hat, bar * 4.0, kSixteenth, hat, 0.6f);
    }
}

// A rising and falling arpeggio over one bar of sixteenths.
void Arpeggio(Song& song, int bar, const std::vector<int>& chord)
{
    static const int kOrder[16] = {0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 2, 3, 2, 3, 2, 1};
    for (int step = 0; step < 16; step++)
        song.notes.push_back(NoteEvent{Instrument::Pluck, bar * 4.0 + step * kSixteenth, kSixteenth, chord[kOrder[step]],
                                       step % 4 == 0 ? 0.9f : 0.6f});
}

}  // namespace

Sound TitleMusic()
{
    Song song;
    song.bpm = 80;
    song.beats = 32;
    song.echoBeats = 0.75;
    song.echoFeedback = 0.45f;
    const std::vector<std::vector<int>> chords = {{57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 56, 59}};  // Am F Dm E
    for (int bar = 0; bar < 8; bar++) song.Chord(Instrument::Pad, bar * 4.0, 4.0, chords[bar % 4], 0.8f);
    song.Line(Instrument::Bass, 0, kEighth,
              "A1:6 A1:2 F1:6 F1:2 D1:6 D1:2 E1:4 E2:2 E1:2 A1:6 A1:2 F1:6 F1:2 D1:6 D1:2 E1:4 E2:2 G#1:2", 0.7f);
    song.Line(Instrument::Bell, 0, kEighth,
              "E5:2 A5:2 C6:2 B5:2 A5:4 F5:2 E5:2 D5:2 F5:2 A5:3 G5:1 G#5:4 B5:2 E5:2 "
              "E5:2 A5:2 C6:2 E6:2 D6:2 C6:2 A5:4 F5:2 A5:2 D6:2 C6:2 B5:3 G#5:1 E5:4",
              0.7f);
    Groove(song, 2, 6, "X.........x.....", "........X.......", "..x...x...x...x.");
    return RenderSong(song, kMusicPeak);
}

Sound Level1Music()
{
    Song song;
    song.bpm = 140;
    song.beats = 64;
    song.echoBeats = 0.75;
    song.echoFeedback = 0.3f;
    const std::string riffA = "E2 E2 . E2 G2 E2 A2:2 ", riffB = "E2 E2 . E2 Bb2 A2 G2 F#2 ", riffC = "C3:2 C3 . D3:2 D3 B2 ";
    const std::string verse = riffA + riffB + riffA + riffC;
    const std::string chorus = "E2:2 E2 E2 E2:2 E2 E2 C3:2 C3 C3 C3:2 C3 C3 D3:2 D3 D3 D3:2 D3 D3 B2:2 B2 B2 B2:2 B2 B2 ";
    song.Line(Instrument::Guitar, 0, kEighth, verse + verse + chorus + chorus, 0.8f);
    song.Line(Instrument::Bass, 0, kEighth, verse + verse + chorus + chorus, 0.9f);
    song.Line(Instrument::Lead, 32, kEighth,
              "B4:2 E5:2 G5:2 F#5 E5 G5:4 E5:2 C5:2 D5:2 F#5:2 A5:2 G5 F#5 F#5:6 D#5:2 "
              "E5:2 G5:2 B5:2 A5 G5 A5:4 G5:2 E5:2 F#5:2 A5:2 D6:2 C6 A5 B5:6 . F#5",
              0.8f);
    Groove(song, 0, 8, "X...x.x.X...x.x.", "....X.......X...", "x.x.x.x.x.x.x.x.");
    Groove(song, 8, 8, "X.x.X.x.X.x.X.x.", "....X.......X..x", "x.xxx.xxx.xxx.xx");
    return RenderSong(song, kMusicPeak);
}

Sound Level2Music()
{
    Song song;
    song.bpm = 120;
    song.beats = 48;
    song.echoBeats = 0.75;
    song.echoFeedback = 0.4f;
    const std::vector<std::vector<int>> chords = {{62, 65, 69, 74}, {58, 62, 65, 70}, {55, 58, 62, 67}, {57, 61, 64, 69}};
    const char* roots[] = {"D2", "Bb1", "G1", "A1"};
    for (int bar = 0; bar < 12; bar++) {
        Arpeggio(song, bar, chords[bar % 4]);
        const std::string root = roots[bar % 4];
        const std::string up = root.substr(0, root.size() - 1) + char(root.back() + 1);
        song.Line(Instrument::Bass, bar * 4.0, kEighth, root + " " + root + " " + up + " " + root + " " + root + " " + root + " " + up + " " + root, 0.8f);
    }
    for (int bar = 0; bar < 4; bar++) {
        std::vector<int> low;
        for (const int note : chords[bar]) low.push_back(note - 12);
        song.Chord(Instrument::Pad, bar * 4.0, 4.0, low, 0.7f);
    }
    song.Line(Instrument::Lead, 16, kEighth,
              "A4:4 D5:2 E5:2 F5:6 E5:2 D5:4 G5:2 F5:2 E5:6 C#5:2 D5:2 F5:2 A5:4 G5:2 F5:2 D5:4 Bb5:4 A5:2 G5:2 A5:6 C#5:2",
              0.75f);
    Groove(song, 0, 4, "X...X...X...X...", "................", "..x...x...x...x.");
    Groove(song, 4, 8, "X...X...X...X..x", "....X.......X...", "xxX.xxX.xxX.xxX.");
    return RenderSong(song, kMusicPeak);
}
