// An RGB picture with the few drawing operations the map needs, written out as PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Rgb
{
    uint8_t r, g, b;
};

class Canvas
{
public:
    Canvas(int width, int height, Rgb background);

    int Width() const { return width; }
    int Height() const { return height; }
    Rgb Pixel(int x, int y) const;

    // Blends `color` over the pixel with opacity `alpha` (0..1); pixels outside are ignored.
    void Plot(int x, int y, Rgb color, float alpha = 1.0f);
    void FillRect(int x0, int y0, int x1, int y1, Rgb color, float alpha = 1.0f);
    // A convex polygon given by its corners in order, filled.
    void FillPolygon(const std::vector<float>& xs, const std::vector<float>& ys, Rgb color, float alpha = 1.0f);
    void Line(float x0, float y0, float x1, float y1, Rgb color, int thickness = 1);
    void FillCircle(float cx, float cy, float radius, Rgb color);
    void Circle(float cx, float cy, float radius, Rgb color);

    bool WritePng(const std::string& path) const;

private:
    int width, height;
    std::vector<uint8_t> pixels;
};
