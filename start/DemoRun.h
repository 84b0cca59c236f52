// The ways the program runs the game: live (recording a demo with --record), a demo played back
// at the game's pace (--playdemo), and a demo played as fast as it goes with its timing figures
// (--timedemo). Each returns the program's exit status; the demo modes print their one-line
// verdict.
#pragma once
#include "Options.h"
#include <string>

// The exit status of a game whose recording stopped before the game ended (a write failed, or the
// demo reached its size limit); the demo file holds the passes up to there.
const int EXIT_RECORDING_FAILED = 3;

// Runs the game as `options` say, in the runtime folder that is the working folder by now; demo
// files are named relative to `startDir`, the folder the program started in.
int RunGame(const Options& options, const std::string& startDir);
