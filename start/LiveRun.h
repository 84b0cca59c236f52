// The game played live, recording a demo with --record. It returns the program's exit status; a
// recording prints its one-line summary.
#pragma once
#include "Options.h"
#include <string>

// The exit status of a game whose recording stopped before the game ended (a write failed, or the
// demo reached its size limit); the demo file holds the passes up to there.
const int EXIT_RECORDING_FAILED = 3;

// Plays as `options` say, in the runtime folder that is the working folder by now; a demo or level
// file is named relative to `startDir`, the folder the program started in.
int RunLive(const Options& options, const std::string& startDir);
