// The ways the program runs the game: live (recording a demo with --record), a demo played back
// at the game's pace (--playdemo), and a demo played as fast as it goes with its timing figures
// (--timedemo). Each returns the program's exit status; the demo modes print their one-line
// verdict.
#pragma once
#include "DemoFile.h"
#include "Options.h"
#include <cstdint>
#include <optional>
#include <string>

// The exit status of a game whose recording stopped before the game ended (a write failed, or the
// demo reached its size limit); the demo file holds the passes up to there.
const int EXIT_RECORDING_FAILED = 3;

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

// Runs the game as `options` say, in the runtime folder that is the working folder by now; demo
// files are named relative to `startDir`, the folder the program started in.
int RunGame(const Options& options, const std::string& startDir);
