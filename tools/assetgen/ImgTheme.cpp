/*
 * Paints metal plates, wells, stripes and a burning city backdrop from distance functions and
 * seeded noise. A shape function tells Canvas::Paint where to draw, a Shader gives the colour at
 * each point, and the integer box bounds the work. SteelShader supplies the surface for both
 * RaisedPlate and HazardStripes, and RaisedPlate adds its corners through Rivet. Layers are
 * painted straight onto the canvas, so within a function the order of the calls decides what ends
 * up on top.
 */
#include "ImgTheme.h"
#include "ImgNoise.h"
#include <algorithm>
#include <cmath>

Shader SteelShader(const Rgba& base, uint32_t seed)
{
    return [base, seed](float x, float y) {
        // The noise changes 15 times faster across x than down y (0.6 against 0.04), which
        // stretches the grain into vertical streaks.
        const float grain = Fbm(x * 0.6f, y * 0.04f, seed, 3) - 0.5f;        // brushed streaks
        const float grime = Fbm(x * 0.03f, y * 0.03f, seed + 11u, 4);         // large stains
        // Rust appears where the noise passes 0.62 and is full at 0.87, so it forms separate
        // spots; the mix below still leaves a fifth of the steel colour.
        const float rust = std::clamp((Fbm(x * 0.05f, y * 0.05f, seed + 23u, 4) - 0.62f) * 4.0f, 0.0f, 1.0f);
        Rgba c = Scale(base, 0.85f + grain * 0.35f + (grime - 0.5f) * 0.5f);
        c = Mix(c, Scale(theme::kRust, 0.7f + grime * 0.5f), rust * 0.8f);
        c.a = 1;
        return c;
    };
}

void Rivet(Canvas& canvas, float x, float y, float radius)
{
    const int x0 = int(x - radius - 2), y0 = int(y - radius - 2), x1 = int(x + radius + 3), y1 = int(y + radius + 3);
    canvas.Paint([=](float px, float py) { return SdCircle(px, py, x + 0.8f, y + 0.8f, radius); },
                 Rgba{0, 0, 0, 0.6f}, x0, y0, x1, y1);
    canvas.Paint([=](float px, float py) { return SdCircle(px, py, x, y, radius); },
                 [=](float px, float py) {
                     // Light falls from the upper left: the centre gives t = 0.5, and an offset of
                     // half a radius up and half a radius left already gives 0, the lightest tone.
                     const float t = std::clamp(((px - x) + (py - y)) / (2 * radius) + 0.5f, 0.0f, 1.0f);
                     return Mix(RgbaFromBytes(200, 196, 188), RgbaFromBytes(40, 36, 34), t);
                 },
                 x0, y0, x1, y1);
}

void RaisedPlate(Canvas& canvas, const Rect& r, const Rgba& base, uint32_t seed, bool rivets)
{
    const float hw = r.Width() / 2, hh = r.Height() / 2, cx = r.CentreX(), cy = r.CentreY();
    const Shader steel = SteelShader(base, seed);
    const int x0 = int(r.x0) - 1, y0 = int(r.y0) - 1, x1 = int(r.x1) + 2, y1 = int(r.y1) + 2;
    canvas.Paint([=](float x, float y) { return SdRoundBox(x, y, cx, cy, hw, hh, 3); },
                 [=](float x, float y) {
                     // Bevel: light on the top and left edge, shadow on the bottom and right.
                     const float bevel = 3.0f;
                     const float dl = x - r.x0, dt = y - r.y0, dr = r.x1 - x, db = r.y1 - y;
                     float shade = 1.0f;
                     // The nearer edge wins, which mitres the corners where light meets shadow.
                     // Near the top right, a point 1 below the top and 2 from the right is light,
                     // while 2 below and 1 from the right is dark; a tie goes to light.
                     if (std::min(dl, dt) < bevel && std::min(dl, dt) <= std::min(dr, db)) shade = 1.45f;
                     else if (std::min(dr, db) < bevel) shade = 0.5f;
                     return Scale(steel(x, y), shade);
                 },
                 x0, y0, x1, y1);
    // The rivets sit 6.5 in from the edges, so on a smaller plate the pairs would crowd together.
    if (!rivets || r.Width() < 30 || r.Height() < 20) return;
    const float inset = 6.5f;
    for (const float rx : {r.x0 + inset, r.x1 - inset})
        for (const float ry : {r.y0 + inset, r.y1 - inset}) Rivet(canvas, rx, ry, 2.2f);
}

void SunkenPanel(Canvas& canvas, const Rect& r, float radius)
{
    const float hw = r.Width() / 2, hh = r.Height() / 2, cx = r.CentreX(), cy = r.CentreY();
    const int x0 = int(r.x0) - 3, y0 = int(r.y0) - 3, x1 = int(r.x1) + 4, y1 = int(r.y1) + 4;
    // Light lower rim, dark upper rim, then the well itself.
    canvas.Paint([=](float x, float y) { return SdRoundBox(x, y, cx + 1, cy + 1.5f, hw + 1.5f, hh + 1.5f, radius); },
                 Rgba{1, 0.9f, 0.8f, 0.35f}, x0, y0, x1, y1);
    canvas.Paint([=](float x, float y) { return SdRoundBox(x, y, cx - 1, cy - 1.5f, hw + 1.5f, hh + 1.5f, radius); },
                 Rgba{0, 0, 0, 0.8f}, x0, y0, x1, y1);
    canvas.Paint([=](float x, float y) { return SdRoundBox(x, y, cx, cy, hw, hh, radius); },
                 [=](float x, float y) {
                     const float t = std::clamp((y - r.y0) / std::max(1.0f, r.Height()), 0.0f, 1.0f);
                     const float grain = Hash01(int(x), int(y), 77u) * 0.03f;
                     return Rgba{0.06f + grain, 0.045f + grain, 0.04f + grain + 0.02f * t, 1};
                 },
                 x0, y0, x1, y1);
}

void HazardStripes(Canvas& canvas, const Rect& r, float stripeWidth)
{
    const Rgba yellow = RgbaFromBytes(210, 160, 20), black = RgbaFromBytes(24, 20, 18);
    const Shader wear = SteelShader(Rgba{1, 1, 1, 1}, 404u);
    canvas.Paint([=](float x, float y) { return SdBox(x, y, r.CentreX(), r.CentreY(), r.Width() / 2, r.Height() / 2); },
                 [=](float x, float y) {
                     // fmod keeps the sign of its dividend, so the added 10000 keeps the band
                     // positive for slightly negative coordinates. With a stripe width of 8, x + y
                     // = 0 gives band 0 (yellow) and x + y = 8 gives band 8 (black). The width
                     // must be above zero.
                     const float band = std::fmod(x + y + 10000.0f, 2 * stripeWidth);
                     const Rgba c = band < stripeWidth ? yellow : black;
                     return Scale(c, std::clamp(wear(x, y).r, 0.55f, 1.1f));
                 },
                 int(r.x0), int(r.y0), int(std::ceil(r.x1)), int(std::ceil(r.y1)));
}

Shader HellSky(int height, float horizon, uint32_t seed)
{
    return [=](float x, float y) {
        const float t = std::clamp(y / horizon, 0.0f, 1.0f);
        const Rgba top = RgbaFromBytes(10, 4, 6), mid = RgbaFromBytes(70, 10, 6), low = RgbaFromBytes(230, 90, 20);
        // Both branches give `mid` at t = 0.6, so the gradient has no seam; t = 0.8 is halfway
        // from `mid` to `low`.
        Rgba c = t < 0.6f ? Mix(top, mid, t / 0.6f) : Mix(mid, low, (t - 0.6f) / 0.4f);
        const float smoke = Fbm(x * 0.006f + y * 0.002f, y * 0.012f, seed, 5);
        c = Mix(c, Scale(c, 0.35f), std::clamp((smoke - 0.45f) * 2.5f, 0.0f, 1.0f));
        // Only the thickest smoke glows, and the factor t fades that glow out toward the top of
        // the sky.
        const float glow = std::clamp((smoke - 0.62f) * 5.0f, 0.0f, 1.0f) * t;
        c = Mix(c, RgbaFromBytes(255, 140, 40), glow * 0.5f);
        // Below the horizon the sky colour is replaced, not blended, and the ground darkens to
        // half its brightness at row `height`.
        if (y > horizon) c = Scale(RgbaFromBytes(30, 8, 6), 1.0f - 0.5f * std::clamp((y - horizon) / (height - horizon), 0.0f, 1.0f));
        c.a = 1;
        return c;
    };
}

void Skyline(Canvas& canvas, float baseY, uint32_t seed)
{
    const Rgba dark = RgbaFromBytes(14, 6, 6);
    float x = -10;
    int index = 0;
    while (x < canvas.Width() + 10) {
        const float w = 24 + 50 * Hash01(index, 0, seed);
        // The second argument of Hash01 picks a separate draw for each property of a tower.
        // Multiplying two draws favours low buildings: 0.5 and 0.5 give 30 + 30 = 60, not 90.
        const float h = 30 + 120 * Hash01(index, 1, seed) * Hash01(index, 2, seed);
        const float top = baseY - h;
        // The box reaches 40 below baseY, so the towers' feet stay hidden behind whatever is
        // painted over the base.
        canvas.Paint([=](float px, float py) { return SdBox(px, py, x + w / 2, (top + baseY + 40) / 2, w / 2, (baseY + 40 - top) / 2); },
                     dark, int(x) - 1, int(top) - 1, int(x + w) + 2, int(baseY) + 41);
        if (Hash01(index, 3, seed) > 0.55f) {  // a chimney
            const float cx = x + w * (0.2f + 0.6f * Hash01(index, 4, seed)), ch = 20 + 40 * Hash01(index, 5, seed);
            canvas.Paint([=](float px, float py) { return SdBox(px, py, cx, top - ch / 2, 3.5f, ch / 2 + 1); }, dark,
                         int(cx) - 6, int(top - ch) - 2, int(cx) + 7, int(top) + 2);
        }
        for (int wy = int(top) + 8; wy < baseY - 6; wy += 11)  // lit windows
            for (int wx = int(x) + 5; wx < x + w - 6; wx += 9)
                if (Hash01(wx, wy, seed + 9u) > 0.82f)
                    canvas.Paint([=](float px, float py) { return SdBox(px, py, wx + 2.0f, wy + 2.5f, 2.0f, 2.5f); },
                                 RgbaFromBytes(255, 120 + int(80 * Hash01(wx, wy, 3u)), 30), wx - 1, wy - 1, wx + 6, wy + 7);
        x += w + 2 + 10 * Hash01(index, 6, seed);
        index++;
    }
}

void Vignette(Canvas& canvas, float strength)
{
    const float cx = canvas.Width() / 2.0f, cy = canvas.Height() / 2.0f;
    for (int y = 0; y < canvas.Height(); y++)
        for (int x = 0; x < canvas.Width(); x++) {
            const float dx = (x - cx) / cx, dy = (y - cy) / cy;
            // The middle stays clear out to a squared distance of 0.4. With strength 0.5 the
            // middle of an edge gets 0.3 black and a corner 0.8; the cap of 0.9 keeps some picture
            // visible.
            const float d = std::clamp((dx * dx + dy * dy - 0.4f) * strength, 0.0f, 0.9f);
            canvas.Blend(x, y, Rgba{0, 0, 0, d});
        }
}
