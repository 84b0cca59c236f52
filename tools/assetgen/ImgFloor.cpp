// The floor tile: worn steel deck plates with diamond tread, seams, rivets and rust, lit from a
// height map. Every feature repeats with the tile, so the picture tiles without a seam. The game
// lights the floor with ambient light only (about 60%), so the tile is painted bright.
#include "ImgNoise.h"
#include "ImgParts.h"
#include "ImgTheme.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr int kTile = 256;
constexpr int kPlate = 128;  // four deck plates per tile
constexpr int kTread = 16;   // one raised diamond per tread cell

float Wrap(float v, float period) { return v - period * std::floor(v / period); }

// Raised, elongated bumps leaning alternately left and right.
float TreadHeight(float x, float y)
{
    const int cx = int(std::floor(x / kTread)), cy = int(std::floor(y / kTread));
    const float lx = Wrap(x, kTread) - kTread / 2.0f, ly = Wrap(y, kTread) - kTread / 2.0f;
    const float dir = ((cx + cy) & 1) ? 1.0f : -1.0f;
    const float d = SdSegment(lx, ly, -3.0f, -3.0f * dir, 3.0f, 3.0f * dir, 4.5f);
    const float t = std::clamp(-d / 1.8f, 0.0f, 1.0f);
    return t * t * (3 - 2 * t) * 1.4f;
}

float SeamHeight(float x, float y)
{
    const float dx = std::min(Wrap(x, kPlate), kPlate - Wrap(x, kPlate));
    const float dy = std::min(Wrap(y, kPlate), kPlate - Wrap(y, kPlate));
    const float edge = std::min(dx, dy);
    return edge < 2.0f ? -2.0f + edge * 0.5f : 0.0f;
}

float RivetHeight(float x, float y)
{
    const float px = Wrap(x, kPlate), py = Wrap(y, kPlate);
    float best = 0;
    for (const float rx : {8.0f, kPlate - 8.0f})
        for (const float ry : {8.0f, kPlate - 8.0f}) {
            const float d = std::hypot(px - rx, py - ry);
            if (d < 4.0f) best = std::max(best, 1.6f * std::sqrt(1 - d * d / 16.0f));
        }
    return best;
}

float Height(float x, float y)
{
    const float wear = Fbm(x / 32.0f, y / 32.0f, 41u, 3, kTile / 32);  // tread worn flat in places
    const float px = Wrap(x, kPlate), py = Wrap(y, kPlate);
    const bool nearEdge = px < 14 || py < 14 || px > kPlate - 14 || py > kPlate - 14;
    const float tread = nearEdge ? 0.0f : TreadHeight(x, y) * std::clamp(1.4f - wear * 1.2f, 0.2f, 1.0f);
    return tread + SeamHeight(x, y) + RivetHeight(x, y);
}

Rgba Albedo(float x, float y)
{
    const float grime = Fbm(x / 64.0f, y / 64.0f, 7u, 4, kTile / 64);
    const float rust = std::clamp((Fbm(x / 32.0f, y / 32.0f, 19u, 4, kTile / 32) - 0.6f) * 3.0f, 0.0f, 1.0f) * grime;
    const float grain = Fbm(x / 4.0f, y / 4.0f, 29u, 2, kTile / 4) * 0.12f;
    // Each deck plate has a slightly different tone.
    const int plate = int(Wrap(x, kTile) / kPlate) + 2 * int(Wrap(y, kTile) / kPlate);
    const float tone = 0.92f + 0.12f * Hash01(plate, 0, 3u);
    Rgba c = Scale(RgbaFromBytes(176, 166, 156), tone * (0.78f + grime * 0.35f + grain));
    c = Mix(c, RgbaFromBytes(150, 78, 40), rust * 0.8f);
    // Dirt gathers in the seams between the plates.
    const float px = Wrap(x, kPlate), py = Wrap(y, kPlate);
    const float edge = std::min(std::min(px, kPlate - px), std::min(py, kPlate - py));
    c = Scale(c, 0.7f + 0.3f * std::clamp(edge / 6.0f, 0.0f, 1.0f));
    c.a = 1;
    return c;
}

}  // namespace

Canvas FloorTile()
{
    Canvas canvas(kTile, kTile);
    canvas.Fill([](float x, float y) {
        // Slope of the height map, periodic because every term is.
        const float hx = Height(Wrap(x + 1, kTile), y) - Height(Wrap(x - 1 + kTile, kTile), y);
        const float hy = Height(x, Wrap(y + 1, kTile)) - Height(x, Wrap(y - 1 + kTile, kTile));
        const float light = std::clamp(1.0f - 0.35f * (hx + hy), 0.45f, 1.4f);  // light from the upper left
        return Scale(Albedo(x, y), light);
    });
    return canvas;
}
