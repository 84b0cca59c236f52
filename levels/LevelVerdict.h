// The verdict on a standalone level file for its author, as `rozizod --check-level FILE` prints it:
// each problem once, on a line of its own, then either the proof that the level can be finished or
// the count of problems.
#pragma once
#include "LevelChecks.h"
#include "LevelFile.h"
#include <string>
#include <vector>

// Exit statuses of the check.
constexpr int LEVEL_FINISHABLE = 0;
constexpr int LEVEL_HAS_PROBLEMS = 1;
constexpr int LEVEL_UNREADABLE = 2;

struct LevelVerdict
{
    int status;
    std::vector<std::string> lines;  // each starts with the file's name
};

// Reads the file with the game's reader and runs every level check over it.
LevelVerdict CheckLevelFile(const std::string& path);
// The same over what was read from the file at `path` (which the lines name). A file read in part
// has a problem, whatever its records hold: the records not read may be walls.
LevelVerdict CheckLevelText(const std::string& path, LevelText text, const CheckLimits& limits = {});
