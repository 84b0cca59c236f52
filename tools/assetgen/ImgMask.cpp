/*
 * Derives padded, softened and grown copies of a coverage mask and paints a mask through a shader.
 * The copying operations leave their input untouched and read it through At, whose 0 outside the
 * mask lets the loops step over the border. Blur and Dilate keep the size, so Pad must come first
 * wherever their spread should not be cut off.
 */
#include "ImgMask.h"
#include <algorithm>
#include <cmath>

float Mask::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return value[size_t(y) * width + x];
}

Mask Pad(const Mask& mask, int margin)
{
    Mask out(mask.width + 2 * margin, mask.height + 2 * margin);
    for (int y = 0; y < mask.height; y++)
        for (int x = 0; x < mask.width; x++) out.Ref(x + margin, y + margin) = mask.At(x, y);
    return out;
}

static Mask BoxBlurOnce(const Mask& in, int radius, bool horizontal)
{
    Mask out(in.width, in.height);
    const float norm = 1.0f / float(2 * radius + 1);
    for (int y = 0; y < in.height; y++)
        for (int x = 0; x < in.width; x++) {
            float sum = 0;
            // Samples outside count as 0 while the divisor stays the same, so coverage fades at
            // the border: with radius 1, a fully covered row ends in 2/3.
            for (int k = -radius; k <= radius; k++) sum += horizontal ? in.At(x + k, y) : in.At(x, y + k);
            out.Ref(x, y) = sum * norm;
        }
    return out;
}

Mask Blur(const Mask& mask, int radius)
{
    Mask out = mask;
    // A horizontal pass followed by a vertical one equals a square box blur, with far fewer reads.
    for (int pass = 0; pass < 3; pass++) out = BoxBlurOnce(BoxBlurOnce(out, radius, true), radius, false);
    return out;
}

Mask Dilate(const Mask& mask, float radius)
{
    Mask out(mask.width, mask.height);
    const int r = int(std::ceil(radius));
    for (int y = 0; y < mask.height; y++)
        for (int x = 0; x < mask.width; x++) {
            float best = 0;
            for (int j = -r; j <= r; j++)
                for (int i = -r; i <= r; i++) {
                    const float v = mask.At(x + i, y + j);
                    // The brush weight is at most 1, so a value no greater than best cannot raise
                    // it.
                    if (v <= best) continue;
                    // Pixels at the brush rim contribute partially, keeping the outline smooth.
                    const float edge = std::clamp(radius + 0.5f - std::hypot(float(i), float(j)), 0.0f, 1.0f);
                    best = std::max(best, v * edge);
                }
            out.Ref(x, y) = best;
        }
    return out;
}

void PaintMask(Canvas& canvas, const Mask& mask, int x, int y, const Shader& shader, float strength)
{
    for (int j = 0; j < mask.height; j++)
        for (int i = 0; i < mask.width; i++) {
            const float v = mask.At(i, j) * strength;
            if (v > 0) canvas.Blend(x + i, y + j, shader(x + i + 0.5f, y + j + 0.5f), v);
        }
}
