// A tiny 5 by 7 pixel font for the map's legend: capitals, digits and a little punctuation
// (lower case is drawn as capitals, anything else as a blank).
#pragma once
#include "Canvas.h"
#include <string>

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// Draws `text` with its top-left corner at (x, y), each font pixel `scale` canvas pixels wide.
// Returns the x just after the text.
int DrawText(Canvas& canvas, int x, int y, const std::string& text, Rgb color, int scale = 1);
// Width in canvas pixels of `text`.
int TextWidth(const std::string& text, int scale = 1);
