// Captions painted into pictures: a text line with an optional glow, shadow and outline.
#pragma once
#include "FontFace.h"

enum class Align { Left, Centre, Right };

struct TextStyle
{
    Shader fill = [](float, float) { return Rgba{1, 1, 1, 1}; };
    float outline = 0;  // outline width in pixels, 0 = none
    Rgba outlineColor{0, 0, 0, 1};
    int shadowX = 0, shadowY = 0;  // shadow offset; no shadow when both are 0
    Rgba shadowColor{0, 0, 0, 0.8f};
    int glowRadius = 0;  // soft halo, 0 = none
    Rgba glowColor{1, 0.3f, 0, 1};
    float glowStrength = 1.0f;
    float tracking = 0;  // extra pixels between letters
};

TextStyle PlainText(const Rgba& color);
// Paints `text` with an em of `em` pixels; `x` is the left edge, centre or right edge by `align`
// and `baseline` the row of the baseline.
void DrawText(Canvas& canvas, const FontFace& face, const std::string& text, float em, float x, int baseline,
              Align align, const TextStyle& style);
// The advance width of `text` at an em of `em` pixels.
float TextWidth(const FontFace& face, const std::string& text, float em, float tracking = 0);
