#include "Canvas.h"
#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

Canvas::Canvas(int w, int h, Rgb background) : width(w), height(h), pixels(size_t(w) * size_t(h) * 3)
{
    for (size_t i = 0; i < pixels.size(); i += 3) {
        pixels[i] = background.r;
        pixels[i + 1] = background.g;
        pixels[i + 2] = background.b;
    }
}

Rgb Canvas::Pixel(int x, int y) const
{
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

void Canvas::Plot(int x, int y, Rgb c, float alpha)
{
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
    const uint8_t src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; k++)
        pixels[i + k] = static_cast<uint8_t>(std::lround(pixels[i + k] * (1 - alpha) + src[k] * alpha));
}

void Canvas::FillRect(int x0, int y0, int x1, int y1, Rgb c, float alpha)
{
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); y++)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); x++) Plot(x, y, c, alpha);
}

void Canvas::FillPolygon(const std::vector<float>& xs, const std::vector<float>& ys, Rgb c, float alpha)
{
    const size_t n = xs.size();
    const float top = *std::min_element(ys.begin(), ys.end());
    const float bottom = *std::max_element(ys.begin(), ys.end());
    // Scan lines through pixel centres; a convex polygon gives one span per line.
    for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); y++) {
        const float sy = y + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (size_t i = 0; i < n; i++) {
            const size_t j = (i + 1) % n;
            const float ya = ys[i], yb = ys[j];
            if ((sy < ya) == (sy < yb)) continue;
            const float x = xs[i] + (sy - ya) / (yb - ya) * (xs[j] - xs[i]);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        for (int x = int(std::ceil(left - 0.5f)); x <= int(std::floor(right - 0.5f)); x++) Plot(x, y, c, alpha);
    }
}

void Canvas::Line(float x0, float y0, float x1, float y1, Rgb c, int thickness)
{
    const float length = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
    const int steps = std::max(1, int(std::ceil(length)));
    const int lo = -(thickness - 1) / 2, hi = thickness / 2;
    for (int s = 0; s <= steps; s++) {
        const float t = float(s) / steps;
        const int x = int(std::lround(x0 + (x1 - x0) * t)), y = int(std::lround(y0 + (y1 - y0) * t));
        for (int dy = lo; dy <= hi; dy++)
            for (int dx = lo; dx <= hi; dx++) Plot(x + dx, y + dy, c);
    }
}

void Canvas::FillCircle(float cx, float cy, float radius, Rgb c)
{
    for (int y = int(std::floor(cy - radius)); y <= int(std::ceil(cy + radius)); y++)
        for (int x = int(std::floor(cx - radius)); x <= int(std::ceil(cx + radius)); x++) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= radius * radius) Plot(x, y, c);
        }
}

void Canvas::Circle(float cx, float cy, float radius, Rgb c)
{
    const int steps = std::max(16, int(radius * 8));
    for (int s = 0; s < steps; s++) {
        const float a = 6.2831853f * s / steps;
        Plot(int(std::floor(cx + radius * std::cos(a))), int(std::floor(cy + radius * std::sin(a))), c);
    }
}

bool Canvas::WritePng(const std::string& path) const
{
    return stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
}
