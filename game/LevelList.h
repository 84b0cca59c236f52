// The level files a player can pick on the MY LEVELS screen: the *.txt files of some folders,
// sorted by name, and for each the level check's verdict, found one file at a time so that the
// screen never waits for many or large files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The most files listed: a folder holding more shows the first by name and says how many more.
constexpr size_t MAX_LISTED_LEVELS = 500;
// Larger files are listed but not checked on the screen (the check would hold the screen up for
// seconds); `rozizod --check-level` checks them.
constexpr uint64_t MAX_CHECKED_LEVEL_BYTES = 256 * 1024;

struct ListedLevel
{
    std::string name;  // the file's name, as listed
    std::string path;
    uint64_t bytes = 0;
};

struct LevelListing
{
    std::vector<ListedLevel> levels;  // by name; a name in two folders: the earlier folder first
    size_t notListed = 0;             // files past MAX_LISTED_LEVELS
};

// The regular *.txt files of `folders`; a missing or unreadable folder adds none.
LevelListing ListLevelFiles(const std::vector<std::string>& folders);

// What the screen shows of a listed file besides its name.
struct LevelMark
{
    bool refused = false;    // the level check finds problems, or the file cannot be read as a level
    std::string reason;      // the first problem, or why the file was not checked; empty when it passes
    bool hashed = false;     // the file was read, and `hash` keys its records
    uint64_t hash = 0;
};

// Reads the file and runs the level check over it (not over a file above MAX_CHECKED_LEVEL_BYTES).
LevelMark MarkListedLevel(const ListedLevel& level);
