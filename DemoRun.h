// The three ways the program runs a game: live (recording a demo when asked), a demo played back
// at the game's pace, and a demo played as fast as it goes with its timing figures. Each returns
// the program's exit status and prints its one-line verdict.
#pragma once
#include <string>

// The version recorded in every demo's header.
extern const char* const GAME_VERSION;

// Plays live in the normal window; with a non-empty `recordPath`, every pass goes into that demo.
int RunLive(const std::string& recordPath);
// Replays the demo at `path` in a window of its recorded size: at 30 passes per second with
// sound, or with `timed` as fast as it goes, printing the timing figures as well.
int PlayDemo(const std::string& path, bool timed);
