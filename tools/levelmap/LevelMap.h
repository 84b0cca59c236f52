// Draws a level top-down (x to the right, z downward) with a legend beside it.
#pragma once
#include "Canvas.h"
#include "LevelScene.h"

// Pixels per world unit are chosen so that the longer side of the floor is `mapPixels` long.
Canvas DrawLevelMap(const LevelScene& scene, int mapPixels = 640);
