// A floating-point RGBA canvas the picture generators paint on, with anti-aliased shapes given
// as signed distance functions and source-over blending; converted to an Image at the end.
#pragma once
#include "Image.h"
#include <functional>

struct Rgba
{
    float r = 0, g = 0, b = 0, a = 1;
};

Rgba RgbaFromBytes(int r, int g, int b, int a = 255);
Rgba Mix(const Rgba& a, const Rgba& b, float t);
Rgba Scale(const Rgba& c, float factor);  // brightness, alpha kept

// Signed distance in pixels from a point to a shape: negative inside, positive outside.
using Sdf = std::function<float(float x, float y)>;
// Colour of a shape at a point (gradients, textures).
using Shader = std::function<Rgba(float x, float y)>;

class Canvas
{
public:
    Canvas(int width, int height, const Rgba& fill = Rgba{0, 0, 0, 0});

    int Width() const { return width; }
    int Height() const { return height; }
    Rgba Get(int x, int y) const;
    void Set(int x, int y, const Rgba& c);
    // Source-over blend of `c` with extra coverage `coverage` (0..1) at one pixel; outside is ignored.
    void Blend(int x, int y, const Rgba& c, float coverage = 1.0f);

    // Replaces every pixel by `shader` at the pixel centre.
    void Fill(const Shader& shader);
    // Blends the shape within the box [x0, x1) x [y0, y1), anti-aliased over one pixel.
    void Paint(const Sdf& shape, const Shader& shader, int x0, int y0, int x1, int y1);
    void Paint(const Sdf& shape, const Rgba& c, int x0, int y0, int x1, int y1);
    // Multiplies the alpha channel by the coverage of `shape` (cuts the picture to a shape).
    void ClipAlpha(const Sdf& shape);
    // Draws `other` with its top-left corner at (x, y).
    void Draw(const Canvas& other, int x, int y);

    // Opaque pixels with rounded 8-bit channels. Fully transparent pixels take the colour of an
    // opaque neighbour so that linear filtering shows no dark fringe at the shape's edge.
    Image ToImage() const;

private:
    int width, height;
    std::vector<Rgba> pixels;
};

// Signed distance primitives (pixel units, y down as in the picture).
float SdCircle(float x, float y, float cx, float cy, float r);
float SdEllipse(float x, float y, float cx, float cy, float rx, float ry);
float SdBox(float x, float y, float cx, float cy, float hw, float hh);
float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float radius);
float SdSegment(float x, float y, float ax, float ay, float bx, float by, float thickness);
