// Small pictures: key icons, the crosshair, and the pickup drawings of the help screen.
#include "ImgParts.h"
#include "ImgTheme.h"
#include <algorithm>
#include <cmath>

namespace {

// Metal in `color`, lit from the upper left.
Shader Shiny(const Rgba& color, float cx, float cy, float size)
{
    return [=](float x, float y) {
        // At (cx, cy) t is 0.5, the plain colour. With size 24, a point 6 left and 6 up gives -12
        // / 24 + 0.5 = 0, the full highlight; 6 right and 6 down gives 1, the darkest tone.
        const float t = std::clamp(((x - cx) + (y - cy)) / size + 0.5f, 0.0f, 1.0f);
        const Rgba light = Mix(color, Rgba{1, 1, 1, 1}, 0.55f), dark = Scale(color, 0.45f);
        return t < 0.5f ? Mix(light, color, t * 2) : Mix(color, dark, (t - 0.5f) * 2);
    };
}

}  // namespace

void DrawKeyShape(Canvas& canvas, float cx, float cy, float height, const Rgba& color)
{
    const float u = height / 24.0f;  // drawn on a 16 x 24 design grid
    const float left = cx - 8 * u, top = cy - 12 * u;
    const auto key = [=](float x, float y) {
        const float gx = (x - left) / u, gy = (y - top) / u;
        // The max with the negated inner circle cuts the hole, leaving a band between radii 2.4
        // and 5.6.
        const float ring = std::max(SdCircle(gx, gy, 8, 6.5f, 5.6f), -SdCircle(gx, gy, 8, 6.5f, 2.4f));
        const float shaft = SdBox(gx, gy, 8, 15, 1.7f, 8.2f);
        const float tooth1 = SdBox(gx, gy, 11.5f, 20.5f, 2.2f, 1.5f);
        const float tooth2 = SdBox(gx, gy, 11, 16.5f, 1.7f, 1.3f);
        // The parts were measured in grid units; multiplying by u turns the distance back into
        // pixels, so the one-pixel rim painted below keeps its width at any height.
        return std::min({ring, shaft, tooth1, tooth2}) * u;
    };
    // The box reaches past the grid so that the rim, one pixel outside the shape, is not cut off.
    const int x0 = int(left) - 2, y0 = int(top) - 2, x1 = int(left + 16 * u) + 3, y1 = int(top + 24 * u) + 3;
    canvas.Paint([&](float x, float y) { return key(x, y) - 1.0f; }, Rgba{0.05f, 0.03f, 0.02f, 0.9f}, x0, y0, x1, y1);
    canvas.Paint(key, Shiny(color, cx, cy, height), x0, y0, x1, y1);
}

void DrawMedikit(Canvas& canvas, float cx, float cy, float size)
{
    const float h = size / 2;
    canvas.Paint([=](float x, float y) { return SdRoundBox(x, y, cx, cy, h, h * 0.8f, 3); },
                 [=](float, float y) { return Mix(RgbaFromBytes(245, 245, 240), RgbaFromBytes(170, 170, 165), (y - cy + h) / size); },
                 int(cx - size), int(cy - size), int(cx + size), int(cy + size));
    // The min joins two bars into one shape, so they are painted in a single pass and their
    // overlap is not blended twice.
    const auto cross = [=](float x, float y) {
        return std::min(SdBox(x, y, cx, cy, h * 0.55f, h * 0.18f), SdBox(x, y, cx, cy, h * 0.18f, h * 0.55f));
    };
    canvas.Paint(cross, RgbaFromBytes(220, 20, 20), int(cx - size), int(cy - size), int(cx + size), int(cy + size));
}

void DrawBullet(Canvas& canvas, float cx, float cy, float height, const Rgba& casing)
{
    // At height 22, h is 11: the casing runs from 5.5 above cy to 11 below it, and the tip from 11
    // above to about 1 below. The tip is painted second and so covers the top of the casing.
    const float w = height * 0.18f, h = height / 2;
    const int x0 = int(cx - height), y0 = int(cy - height), x1 = int(cx + height), y1 = int(cy + height);
    canvas.Paint([=](float x, float y) { return SdRoundBox(x, y, cx, cy + h * 0.25f, w, h * 0.75f, 1); },
                 Shiny(casing, cx, cy, height * 0.5f), x0, y0, x1, y1);
    canvas.Paint([=](float x, float y) { return SdEllipse(x, y, cx, cy - h * 0.45f, w, h * 0.55f); },
                 Shiny(RgbaFromBytes(190, 100, 50), cx, cy - h * 0.5f, height * 0.5f), x0, y0, x1, y1);
}

Canvas KeyIcon(const Rgba& color)
{
    Canvas canvas(kKeyWidth, kKeyHeight);
    // At height 22.5 the ring starts near row 1.6 and the shaft ends near row 22.5, which leaves
    // room for the rim within 24 rows.
    DrawKeyShape(canvas, kKeyWidth / 2.0f, kKeyHeight / 2.0f, kKeyHeight - 1.5f, color);
    return canvas;
}

Canvas Crosshair()
{
    const int size = 24;
    const float c = size / 2.0f;
    Canvas canvas(size, size);
    // Taking the absolute distance turns the disc into a band, here from radius 6.3 to 8.7.
    const auto ring = [=](float x, float y) { return std::fabs(SdCircle(x, y, c, c, 7.5f)) - 1.2f; };
    const auto ticks = [=](float x, float y) {
        return std::min({SdSegment(x, y, c, 1.5f, c, 4.5f, 2), SdSegment(x, y, c, size - 1.5f, c, size - 4.5f, 2),
                         SdSegment(x, y, 1.5f, c, 4.5f, c, 2), SdSegment(x, y, size - 1.5f, c, size - 4.5f, c, 2)});
    };
    const auto dot = [=](float x, float y) { return SdCircle(x, y, c, c, 2.2f); };
    const auto mark = [=](float x, float y) { return std::min({ring(x, y), ticks(x, y), dot(x, y)}); };
    // A dark rim keeps the mark visible over the red glow of fireballs and lava.
    canvas.Paint([&](float x, float y) { return mark(x, y) - 1.0f; }, Rgba{0, 0, 0, 0.55f}, 0, 0, size, size);
    canvas.Paint(mark, RgbaFromBytes(255, 30, 20), 0, 0, size, size);
    // Painted after the mark, which already contains the dot in red, so the paler centre stays on
    // top.
    canvas.Paint(dot, RgbaFromBytes(255, 160, 120), 0, 0, size, size);
    return canvas;
}
