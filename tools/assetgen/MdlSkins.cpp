/*
 * Paints procedural textures into rectangles of one shared image. SkinAtlas::Take hands out the
 * rectangles, and the painting functions visit their texels through ForTexels, working in 0..1
 * positions so that shapes scale with the rectangle. Later calls paint over earlier ones, so Fill
 * goes first and Shade darkens or lightens whatever is there by then. Randomness comes from
 * hashing coordinates with a seed, so equal arguments repeat the same picture.
 */
#include "MdlSkins.h"
#include <algorithm>
#include <cmath>

Rgb Rgb::Scaled(float k) const
{
    auto c = [k](int v) { return std::clamp(int(std::lround(v * k)), 0, 255); };
    return {c(r), c(g), c(b)};
}

Rgb Rgb::Mix(const Rgb& a, const Rgb& b, float t)
{
    // Not clamped: t outside 0..1 can leave the range of a byte.
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

static void Set(Image& img, int x, int y, const Rgb& c)
{
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    uint8_t* p = img.At(x, y);
    p[0] = uint8_t(c.r);
    p[1] = uint8_t(c.g);
    p[2] = uint8_t(c.b);
    p[3] = 255;
}

static Rgb Get(const Image& img, int x, int y)
{
    // Has no bounds check, unlike Set, so callers must pass texels inside the image.
    const uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2]};
}

SkinAtlas::SkinAtlas(int width, int height, const Rgb& background) : image(width, height)
{
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) Set(image, x, y, background);
}

SkinRect SkinAtlas::Take(int w, int h)
{
    // Rows fill from left to right, each as tall as its tallest rectangle. In an image 128 wide
    // with the cursor at 96, a request for 64 starts a new row.
    if (cursorX + w > image.width) {
        cursorX = 0;
        cursorY += rowHeight;
        rowHeight = 0;
    }
    if (cursorY + h > image.height || w > image.width) {
        // The caller still gets a rectangle, at the image's corner and over other content, so
        // `overflow` is the only sign of failure.
        overflow = true;
        return {0, 0, float(w), float(h)};
    }
    // Half a texel inside the rectangle so that filtering never reaches a neighbour.
    const SkinRect r{cursorX + 0.5f, cursorY + 0.5f, w - 1.0f, h - 1.0f};
    cursorX += w;
    rowHeight = std::max(rowHeight, h);
    return r;
}

static uint32_t Hash(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

static float Unit(int x, int y, uint32_t seed) { return float(Hash(x, y, seed) & 0xffff) / 65535.0f; }

float Noise(int x, int y, int cell, uint32_t seed)
{
    // Blends random values at the corners of a grid of `cell` texels. Coordinates must not be
    // negative, as division and remainder round toward zero.
    const int cx = x / cell, cy = y / cell;
    const float fx = float(x % cell) / cell, fy = float(y % cell) / cell;
    // Smoothstep flattens the blend at the cell borders, so the grid lines do not show as creases.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = Unit(cx, cy, seed) + (Unit(cx + 1, cy, seed) - Unit(cx, cy, seed)) * sx;
    const float bottom = Unit(cx, cy + 1, seed) + (Unit(cx + 1, cy + 1, seed) - Unit(cx, cy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

// Calls paint(x, y, u, v) for every texel the rectangle covers, with (u, v) its 0..1 position.
template <typename F>
static void ForTexels(const Image& img, const SkinRect& r, F paint)
{
    // Widens by the half texel that Take trimmed: x = 0.5 and w = 63 cover texels 0 to 63, with u
    // exactly 0 and 1 at the ends.
    const int x0 = std::max(0, int(std::floor(r.x - 0.5f))), y0 = std::max(0, int(std::floor(r.y - 0.5f)));
    const int x1 = std::min(img.width, int(std::ceil(r.x + r.w + 0.5f)));
    const int y1 = std::min(img.height, int(std::ceil(r.y + r.h + 0.5f)));
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++)
            paint(x, y, r.w > 0 ? (x + 0.5f - r.x) / r.w : 0.5f, r.h > 0 ? (y + 0.5f - r.y) / r.h : 0.5f);
}

void Fill(Image& img, const SkinRect& r, const Rgb& colour, float grain, uint32_t seed)
{
    ForTexels(img, r, [&](int x, int y, float, float) {
        // Mixes fine speckle with broader patches. The result stays in 0..1, so a grain of 0.1
        // scales the colour by 0.9 to 1.1.
        const float n = 0.6f * Unit(x, y, seed) + 0.4f * Noise(x + 64, y + 64, 6, seed + 1);
        Set(img, x, y, colour.Scaled(1.0f + grain * (n - 0.5f) * 2));
    });
}

void Shade(Image& img, const SkinRect& r, float top, float bottom)
{
    ForTexels(img, r, [&](int x, int y, float, float v) {
        Set(img, x, y, Get(img, x, y).Scaled(top + (bottom - top) * std::clamp(v, 0.0f, 1.0f)));
    });
}

void Patch(Image& img, const SkinRect& r, float u0, float v0, float u1, float v1, const Rgb& colour)
{
    ForTexels(img, r, [&](int x, int y, float u, float v) {
        if (u >= u0 && u <= u1 && v >= v0 && v <= v1) Set(img, x, y, colour);
    });
}

void Spot(Image& img, const SkinRect& r, float u, float v, float ru, float rv, const Rgb& colour)
{
    ForTexels(img, r, [&](int x, int y, float pu, float pv) {
        // The radii are fractions of the rectangle's width and height, so equal ones give an oval
        // unless it is square. Neither may be zero.
        const float du = (pu - u) / ru, dv = (pv - v) / rv;
        if (du * du + dv * dv <= 1) Set(img, x, y, colour);
    });
}

void Stroke(Image& img, const SkinRect& r, float u0, float v0, float u1, float v1, float w, const Rgb& colour)
{
    const float aspect = r.h > 0 ? r.w / r.h : 1;
    ForTexels(img, r, [&](int x, int y, float u, float v) {
        // Distance in u units, with v scaled to the same texel size.
        const float px = u - u0, py = (v - v0) / aspect, dx = u1 - u0, dy = (v1 - v0) / aspect;
        const float len2 = dx * dx + dy * dy;
        // Clamping to the segment rounds the stroke's ends; a stroke of zero length becomes a dot.
        const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0;
        const float ex = px - dx * t, ey = py - dy * t;
        // `w` is the full width, so the distance is compared with half of it, squared.
        if (ex * ex + ey * ey <= w * w * 0.25f) Set(img, x, y, colour);
    });
}

void Blotches(Image& img, const SkinRect& r, int count, float size, const Rgb& colour, uint32_t seed)
{
    for (int i = 0; i < count; i++) {
        const float u = Unit(i, 1, seed), v = Unit(i, 2, seed);
        // The base radius is 0.6 to 1.4 times `size`; the wobble below varies it by a further
        // quarter either way to roughen the outline.
        const float s = size * (0.6f + 0.8f * Unit(i, 3, seed));
        ForTexels(img, r, [&](int x, int y, float pu, float pv) {
            const float du = pu - u, dv = pv - v;
            const float wobble = 0.75f + 0.5f * Noise(x + 16 * i, y, 3, seed + uint32_t(i));
            if (du * du + dv * dv <= s * s * wobble * wobble) Set(img, x, y, colour);
        });
    }
}
