// A demo as the game starts from it: the file read and checked for this game, the game set up as
// the recording started, and the lines that end a replay. The live game's recording, --playdemo,
// --timedemo and the replay of a record share them.
#pragma once
#include "DemoFile.h"
#include <cstdint>
#include <optional>
#include <string>

class CDemoPlayer;
class CMyGame;

// The demo at `file` (named `path` to the player), or nothing after its one-line reason: it cannot
// be read, is not a demo this game plays, or starts at a difficulty the game does not have.
std::optional<Demo> LoadPlayableDemo(const std::string& path, const std::string& file);
// Starts `game` as the demo's game started: at its difficulty, with its keys, in the menu or at
// the level it started at (a custom level: the one recorded in its first pass).
void StartAsRecorded(CMyGame& game, const Demo& demo);
// The same line ends a recording and its replay, so the two can be compared.
std::string DemoSummary(const std::string& path, uint32_t passes, const CMyGame& game);
// The line of a replay that went out of step.
std::string OutOfStepLine(const std::string& path, const CDemoPlayer& player);
