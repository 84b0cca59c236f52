// Finds the folder with the game's pictures, models, sounds and level files and makes it the
// working folder, so that the game's file names stay relative wherever the program was started.
#pragma once
#include <string>
#include <vector>

// A folder the game's files may be in, and how it came to be looked at.
struct DataPlace
{
    std::string dir;
    std::string origin;
};

// The places to try, first match wins. An explicit choice (`dataOption`, else `environment`, the value
// of ROZIZOD_DATA) is the only place tried, so that a mistyped folder is reported rather than
// silently replaced; empty means not given. Otherwise: data/ beside the program (a build tree),
// ../share/rozizod and ../share/games/rozizod next to the program's folder (an installed prefix and
// Debian's games layout), and the current folder.
std::vector<DataPlace> DataPlaces(const std::string& dataOption, const std::string& environment,
                                  const std::string& programDir, const std::string& currentDir);

// Whether `dir` holds the game's files (it has their folders).
bool HoldsGameData(const std::string& dir);

// Index of the first place that holds the game's files, or -1.
int FindGameData(const std::vector<DataPlace>& places);

// What to tell the user when no place holds the files: every place tried and how to point at them.
std::string NoDataMessage(const std::vector<DataPlace>& places);

// The folder of the running executable; empty when the system cannot tell.
std::string ProgramDir();

// Finds the folder for this start (the environment and program folder are the real ones) and changes
// into it. False, with the message for the user in `error`, when none holds the files.
bool EnterGameData(const std::string& dataOption, std::string& error);

// Whether the font in the current folder can be read; when not, the message for the user in
// `error`. Every text is drawn with it, the notice naming a damaged install included, so the game
// cannot start without it.
bool FontUsable(std::string& error);
