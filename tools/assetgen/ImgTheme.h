// The look shared by the menu and the HUD: riveted steel plates, sunken panels, hazard stripes
// and a burning sky, in the game's dark red and rust colours.
#pragma once
#include "ImgCanvas.h"
#include <cstdint>

struct Rect
{
    float x0, y0, x1, y1;
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    float CentreX() const { return (x0 + x1) * 0.5f; }
    float CentreY() const { return (y0 + y1) * 0.5f; }
};

namespace theme {
const Rgba kSteel = RgbaFromBytes(92, 88, 84);
const Rgba kDarkSteel = RgbaFromBytes(46, 42, 40);
const Rgba kRust = RgbaFromBytes(120, 58, 30);
const Rgba kEmber = RgbaFromBytes(255, 110, 20);
const Rgba kGold = RgbaFromBytes(255, 200, 60);
const Rgba kBlood = RgbaFromBytes(150, 12, 8);
const Rgba kLabel = RgbaFromBytes(200, 170, 130);
}  // namespace theme

// Worn, scratched steel: `base` with streaks, grime and rust spots.
Shader SteelShader(const Rgba& base, uint32_t seed);
// A raised plate with bevelled edges and a rivet in each corner.
void RaisedPlate(Canvas& canvas, const Rect& r, const Rgba& base, uint32_t seed, bool rivets = true);
// A sunken, nearly black well with a dark rim above and a light rim below (where the game draws).
void SunkenPanel(Canvas& canvas, const Rect& r, float radius = 3);
void Rivet(Canvas& canvas, float x, float y, float radius);
// Diagonal yellow and black warning stripes filling `r`.
void HazardStripes(Canvas& canvas, const Rect& r, float stripeWidth);
// A dark sky burning red toward the horizon at row `horizon`, with drifting smoke.
Shader HellSky(int height, float horizon, uint32_t seed);
// A jagged skyline of ruined towers and chimneys in silhouette with glowing windows.
void Skyline(Canvas& canvas, float baseY, uint32_t seed);
// Darkens the picture toward its edges.
void Vignette(Canvas& canvas, float strength);
