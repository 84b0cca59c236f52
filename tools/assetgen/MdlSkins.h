// Painting the model skins: an atlas that hands out rectangles of one skin picture, and
// simple deterministic painters (noisy fills, shading, shapes) working in a rectangle's own
// 0..1 coordinates (u to the right, v down).
#pragma once
#include "Image.h"
#include "MdlMesh.h"
#include <cstdint>

struct Rgb
{
    int r, g, b;
    Rgb Scaled(float k) const;
    static Rgb Mix(const Rgb& a, const Rgb& b, float t);
};

class SkinAtlas
{
public:
    SkinAtlas(int width, int height, const Rgb& background);
    // A free w x h rectangle (rows are filled left to right, top to bottom); false when full.
    SkinRect Take(int w, int h);
    bool Full() const { return overflow; }
    Image image;

private:
    int cursorX = 0, cursorY = 0, rowHeight = 0;
    bool overflow = false;
};

// Deterministic value noise in 0..1 on a lattice of `cell` texels.
float Noise(int x, int y, int cell, uint32_t seed);

// Fills the rectangle with `colour`, varied by fine and coarse noise of strength `grain`.
void Fill(Image& img, const SkinRect& r, const Rgb& colour, float grain, uint32_t seed);
// Multiplies brightness from `top` at v = 0 to `bottom` at v = 1.
void Shade(Image& img, const SkinRect& r, float top, float bottom);
// Paints an axis-aligned part of the rectangle (u0..u1, v0..v1).
void Patch(Image& img, const SkinRect& r, float u0, float v0, float u1, float v1, const Rgb& colour);
// Paints an ellipse centred at (u, v) with radii (ru, rv).
void Spot(Image& img, const SkinRect& r, float u, float v, float ru, float rv, const Rgb& colour);
// Paints a line of width `w` (in rectangle units of u) from (u0, v0) to (u1, v1).
void Stroke(Image& img, const SkinRect& r, float u0, float v0, float u1, float v1, float w, const Rgb& colour);
// Scatters `count` soft blobs of `colour` (camouflage, blood, scorch marks).
void Blotches(Image& img, const SkinRect& r, int count, float size, const Rgb& colour, uint32_t seed);
