// A demo replayed: at the game's pace (--playdemo), or as fast as it goes with its timing figures
// (--timedemo). It returns the program's exit status and prints its one-line verdict.
#pragma once
#include "Options.h"
#include <string>

// Replays the demo `path`, named relative to `startDir`, the folder the program started in, in the
// runtime folder that is the working folder by now.
int PlayDemo(const Options& options, const std::string& path, bool timed, const std::string& startDir);
