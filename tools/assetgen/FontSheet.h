// The bitmap font picture: a 16 x 16 grid of square cells, codes 0 to 127 in the upper half,
// white glyphs whose alpha is their coverage.
//
// Text is drawn from the middle 70% of a cell's width and the middle 80% of its height, on a
// quad 0.7 x size wide and 0.8 x size high, with the pen advancing 0.5 x size. So a glyph is
// centred in its cell, kept within that sampled box, and narrower than half a cell so that
// neighbours at the short advance do not touch.
#pragma once
#include "FontFace.h"

constexpr int kFontCell = 32;  // cell size in pixels; the picture is 16 cells square

// The sampled box of a cell, in pixels from the cell's top-left corner.
struct GlyphBox
{
    float left, right, top, bottom;
};
GlyphBox SampledBox(int cell);

Image MakeFontSheet(const FontFace& mono);
