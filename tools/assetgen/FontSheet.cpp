#include "FontSheet.h"
#include <algorithm>
#include <cmath>

GlyphBox SampledBox(int cell) { return GlyphBox{0.15f * cell, 0.85f * cell, 0.1f * cell, 0.9f * cell}; }

namespace {

// The em and baseline that fit capitals and descenders into the sampled box and keep the widest
// letters under half a cell.
constexpr float kEm = 0.75f * kFontCell;
constexpr int kBaseline = int(0.72f * kFontCell);

// First and one-past-last columns holding ink.
std::pair<int, int> InkColumns(const Mask& mask)
{
    int first = mask.width, last = 0;
    for (int y = 0; y < mask.height; y++)
        for (int x = 0; x < mask.width; x++)
            if (mask.At(x, y) > 0.02f) {
                first = std::min(first, x);
                last = std::max(last, x + 1);
            }
    return {first, last};
}

// Renders one glyph with its ink centred horizontally in the cell and lifted to stay inside the
// sampled box; returns the glyph and the cell coordinates of its mask's top-left corner.
GlyphMask PlaceGlyph(const FontFace& mono, int code, int* cellX, int* cellY)
{
    const float scale = mono.ScaleForEm(kEm);
    const GlyphMask probe = mono.Glyph(code, scale, 0);
    if (probe.mask.width == 0) return probe;
    const auto [first, last] = InkColumns(probe.mask);
    const float inkCentre = probe.left + (first + last) * 0.5f;
    const float pen = kFontCell * 0.5f - inkCentre;
    const float whole = std::floor(pen);
    GlyphMask glyph = mono.Glyph(code, scale, pen - whole);
    const GlyphBox box = SampledBox(kFontCell);
    int top = kBaseline + glyph.top;
    const float overflow = top + glyph.mask.height - box.bottom;
    if (overflow > 0) top -= int(std::min(std::ceil(overflow), std::max(0.0f, top - box.top)));
    *cellX = int(whole) + glyph.left;
    *cellY = top;
    return glyph;
}

}  // namespace

Image MakeFontSheet(const FontFace& mono)
{
    Image sheet(16 * kFontCell, 16 * kFontCell);
    for (size_t i = 0; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = sheet.rgba[i + 1] = sheet.rgba[i + 2] = 255;
    const GlyphBox box = SampledBox(kFontCell);
    for (int code = 33; code < 127; code++) {
        int gx = 0, gy = 0;
        const GlyphMask glyph = PlaceGlyph(mono, code, &gx, &gy);
        const int cellLeft = (code % 16) * kFontCell, cellTop = (code / 16) * kFontCell;
        for (int y = 0; y < glyph.mask.height; y++)
            for (int x = 0; x < glyph.mask.width; x++) {
                const float cx = gx + x + 0.5f, cy = gy + y + 0.5f;
                if (cx < box.left || cx > box.right || cy < box.top || cy > box.bottom) continue;
                const float coverage = glyph.mask.At(x, y);
                sheet.At(cellLeft + gx + x, cellTop + gy + y)[3] = uint8_t(std::lround(coverage * 255.0f));
            }
    }
    return sheet;
}
