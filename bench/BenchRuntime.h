// The benchmarks' world: one real 900 x 700 window with its OpenGL context (under Xvfb in CI),
// runtime folders with the generated assets (one with the shipped levels, one whose level 1 is
// the stress level) and one game whose assets are loaded once.
#pragma once
#include "Application.h"
#include "MyGame.h"
#include <cstdint>
#include <string>
#include <vector>

enum class LevelSet { Shipped, Stress };

// Shots kept in flight on the stress level.
const size_t STRESS_SHOTS = 200;

CApplication& BenchApplication();
// The game, in the runtime folder of `set` (the working folder changes to it).
CMyGame& BenchGame(LevelSet set);
// Starts `level` the way the level buttons do and runs `passes` loop passes, so that every
// animated model has been drawn and has its box.
void StartBenchLevel(CMyGame& game, int level, int passes);
// What keeps a long run comparable: the avatar alive, a level that ended started again and, on
// the stress level, STRESS_SHOTS shots in flight.
void KeepPlaying(CMyGame& game, LevelSet set, int level);
// The bytes of a file of the generated runtime folder, e.g. "models/Imp.md2".
std::vector<uint8_t> RuntimeFile(const std::string& name);
// Megabytes of the resident set now.
double ResidentMegabytes();
// Megabytes of the largest resident set the process has had so far.
double PeakResidentMegabytes();
