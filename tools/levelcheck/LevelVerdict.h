// The verdict on a standalone level file for its author, as `rozizod --check-level FILE` prints it:
// each problem on a line of its own, then either the proof that the level can be finished or the
// count of problems.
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
// The same over the records read from the file at `path` (which the lines name).
LevelVerdict CheckLevelRecords(const std::string& path, std::vector<LevelRecord> records, const CheckLimits& limits = {});
