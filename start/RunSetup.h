// What a live game and a replay set up alike: the picture's size and the window's caption, a window
// scale that fits the screen, names given relative to the folder the program started in, and the
// folders MY LEVELS lists.
#pragma once
#include "WindowFit.h"
#include <cstdint>
#include <string>
#include <vector>

const uint16_t WINDOW_WIDTH = 900;
const uint16_t WINDOW_HEIGHT = 700;
const char* const CAPTION = "Rozizod";

// `name` as given on the command line, from `startDir`.
std::string InStartFolder(const std::string& name, const std::string& startDir);
// The scale `wanted`, or the largest below it whose window fits the screen; the log says why.
int ScaleThatFits(int wanted, int width, int height, const ScreenArea& free);
// The folders MY LEVELS lists: the player's levels/ in the data folder, then the runtime folder's
// (the tutorial); the game runs in the runtime folder.
std::vector<std::string> LevelFolders();
