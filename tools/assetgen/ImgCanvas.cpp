/*
 * Shapes arrive as signed distance functions, are sampled at pixel centres and turned into a
 * coverage from 0 to 1, which Blend uses to lay the colour over what is already there. Later calls
 * therefore cover earlier ones, and the order of painting matters. Colours are kept as floats that
 * are not multiplied by their alpha. ToImage comes last: it rounds to bytes and gives transparent
 * pixels near a shape a usable colour.
 */
#include "ImgCanvas.h"
#include <algorithm>
#include <cmath>

static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

Rgba RgbaFromBytes(int r, int g, int b, int a) { return Rgba{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// t is not clamped, so values outside 0..1 extrapolate. Alpha is mixed like the other channels.
Rgba Mix(const Rgba& a, const Rgba& b, float t)
{
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Scale(const Rgba& c, float factor) { return Rgba{c.r * factor, c.g * factor, c.b * factor, c.a}; }

Canvas::Canvas(int w, int h, const Rgba& fill) : width(w), height(h), pixels(size_t(w) * h, fill) {}

// Unlike Set and Blend this does no range check; x and y must lie inside the canvas.
Rgba Canvas::Get(int x, int y) const { return pixels[size_t(y) * width + x]; }

void Canvas::Set(int x, int y, const Rgba& c)
{
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = c;
}

void Canvas::Blend(int x, int y, const Rgba& c, float coverage)
{
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const float a = Clamp01(c.a * coverage);
    // Also guards the divisions below: past this point outA is at least a, hence above zero.
    if (a <= 0) return;
    Rgba& d = pixels[size_t(y) * width + x];
    const float outA = a + d.a * (1 - a);
    const float keep = d.a * (1 - a);
    // Dividing by outA keeps the colour independent of alpha. On an empty pixel keep is 0, so half
    // coverage stores the full colour with alpha 0.5 instead of a darkened one.
    d.r = (c.r * a + d.r * keep) / outA;
    d.g = (c.g * a + d.g * keep) / outA;
    d.b = (c.b * a + d.b * keep) / outA;
    d.a = outA;
}

void Canvas::Fill(const Shader& shader)
{
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) pixels[size_t(y) * width + x] = shader(x + 0.5f, y + 0.5f);
}

void Canvas::Paint(const Sdf& shape, const Shader& shader, int x0, int y0, int x1, int y1)
{
    // The box is cut to the canvas. It must leave room for the soft edge, half a pixel outside the
    // shape, or that edge is cut off.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) {
            const float px = x + 0.5f, py = y + 0.5f;
            // A centre half a pixel or more inside gives 1, one exactly on the edge 0.5, and one
            // half a pixel outside 0.
            const float coverage = Clamp01(0.5f - shape(px, py));
            if (coverage > 0) Blend(x, y, shader(px, py), coverage);
        }
}

void Canvas::Paint(const Sdf& shape, const Rgba& c, int x0, int y0, int x1, int y1)
{
    Paint(shape, [&c](float, float) { return c; }, x0, y0, x1, y1);
}

void Canvas::ClipAlpha(const Sdf& shape)
{
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) pixels[size_t(y) * width + x].a *= Clamp01(0.5f - shape(x + 0.5f, y + 0.5f));
}

void Canvas::Draw(const Canvas& other, int x, int y)
{
    for (int j = 0; j < other.height; j++)
        for (int i = 0; i < other.width; i++) Blend(x + i, y + j, other.Get(i, j));
}

static uint8_t ToByte(float v) { return uint8_t(std::lround(Clamp01(v) * 255.0f)); }

Image Canvas::ToImage() const
{
    Image image(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const Rgba& c = Get(x, y);
            uint8_t* p = image.At(x, y);
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    // Bleed edge colours outward into transparent pixels, a few pixels deep.
    for (int pass = 0; pass < 4; pass++) {
        // Reading from a copy limits each pass to one pixel of growth. Reading the image being
        // changed would let a colour run along the whole row in scan order.
        const Image before = image;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                uint8_t* p = image.At(x, y);
                // Only pixels that are both transparent and black get filled, so a colour set by
                // an earlier pass is kept.
                if (p[3] != 0 || (p[0] | p[1] | p[2]) != 0) continue;
                for (const auto& d : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    const int nx = x + d.first, ny = y + d.second;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const uint8_t* q = before.At(nx, ny);
                    // A transparent neighbour counts once it has a colour, which is how later
                    // passes move further out.
                    if ((q[0] | q[1] | q[2]) == 0 && q[3] == 0) continue;
                    p[0] = q[0];
                    p[1] = q[1];
                    p[2] = q[2];
                    break;
                }
            }
    }
    return image;
}

float SdCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float SdEllipse(float x, float y, float cx, float cy, float rx, float ry)
{
    // Distance scaled by the gradient length: accurate near the edge, which is all anti-aliasing needs.
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    // k is 1 on the edge and smaller inside. With rx 10 and a point 12 to the right of the centre,
    // k is 1.2 and grad 0.12, giving 0.2 * 1.2 / 0.12 = 2 pixels.
    const float k = std::sqrt(nx * nx + ny * ny);
    const float grad = std::sqrt(nx * nx / (rx * rx) + ny * ny / (ry * ry));
    // At the centre grad vanishes and the formula would give about 0, which means the edge; the
    // smaller radius is the true depth.
    if (k < 1e-6f) return -std::min(rx, ry);
    return (k - 1) * k / std::max(grad, 1e-6f);
}

float SdBox(float x, float y, float cx, float cy, float hw, float hh)
{
    const float dx = std::fabs(x - cx) - hw, dy = std::fabs(y - cy) - hh;
    const float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
    // The first term is the distance outside the box, measured to the corner when both offsets are
    // positive. The second is the negative depth to the nearest side and is 0 outside.
    return std::hypot(ox, oy) + std::min(std::max(dx, dy), 0.0f);
}

float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float radius)
{
    // Shrinks the box by the radius and grows it again on all sides, which rounds the corners and
    // keeps the outer size: half width 23 with radius 2 is 21 + 2.
    return SdBox(x, y, cx, cy, hw - radius, hh - radius) - radius;
}

float SdSegment(float x, float y, float ax, float ay, float bx, float by, float thickness)
{
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    // Clamping t to the ends of the segment gives the stroke round caps. A segment of zero length
    // becomes a dot around a.
    const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t) - thickness * 0.5f;
}
