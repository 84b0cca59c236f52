// Draws a level top-down (x to the right, z downward) with a legend beside it.
#pragma once
#include "Canvas.h"
#include "LevelScene.h"

// Where a ground point lands in the picture: pixels per world unit are chosen so that the longer
// side of the floor is `mapPixels` long.
struct MapProjection
{
    float scale, left, top;
    float X(float x) const;
    float Y(float z) const;
};
MapProjection ProjectionFor(const LevelScene& scene, int mapPixels);

Canvas DrawLevelMap(const LevelScene& scene, int mapPixels = 720);
