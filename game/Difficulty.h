// The three difficulties of the menu: the name a player's settings use for each and the factor
// that scales the starting ammunition and every pickup. Header only, so that the settings reader
// knows the names without linking the game.
#pragma once

struct DifficultyLevel
{
    const char* name;
    double factor;
};

constexpr DifficultyLevel DIFFICULTY_LEVELS[] = {{"easy", 1.5}, {"normal", 1.0}, {"hard", 0.5}};
constexpr int DIFFICULTY_COUNT = sizeof DIFFICULTY_LEVELS / sizeof DIFFICULTY_LEVELS[0];
// The difficulty of a new game and of every demo.
constexpr int NORMAL_DIFFICULTY = 1;
