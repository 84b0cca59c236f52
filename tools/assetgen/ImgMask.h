// A single-channel coverage mask (0..1): text and shapes are rendered into masks first so that
// outlines, glows and shadows can be derived from them before they are painted.
#pragma once
#include "ImgCanvas.h"
#include <vector>

struct Mask
{
    int width = 0;
    int height = 0;
    std::vector<float> value;

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), value(size_t(w) * h, 0.0f) {}
    float At(int x, int y) const;  // 0 outside
    float& Ref(int x, int y) { return value[size_t(y) * width + x]; }
};

// The mask grown by `margin` pixels on every side (room for blur and outline).
Mask Pad(const Mask& mask, int margin);
// Box blur of the given radius applied three times (close to a Gaussian).
Mask Blur(const Mask& mask, int radius);
// Grows the covered area by `radius` pixels (round brush).
Mask Dilate(const Mask& mask, float radius);
// Paints the mask with its top-left corner at (x, y), coloured by `shader` in canvas coordinates.
void PaintMask(Canvas& canvas, const Mask& mask, int x, int y, const Shader& shader, float strength = 1.0f);
