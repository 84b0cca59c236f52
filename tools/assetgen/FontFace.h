// A TrueType face from the system's DejaVu fonts, rasterised with stb_truetype into coverage masks.
#pragma once
#include "ImgMask.h"
#include <memory>
#include <string>

struct stbtt_fontinfo;

// The faces the pictures use; all come from the fonts-dejavu-core package.
enum class FontStyle { MonoBold, SansBold, CondensedBold };

// Where a glyph's coverage lies relative to the pen: `mask` has its top-left corner at
// (pen x + left, baseline + top); `top` is negative above the baseline.
struct GlyphMask
{
    Mask mask;
    int left = 0;
    int top = 0;
};

class FontFace
{
public:
    FontFace();
    ~FontFace();
    // Reads the TTF file; false (with a message on stderr) when it is missing or not a font.
    bool Load(FontStyle style);

    // Scale from font units to pixels for a line height (ascent to descent) of `pixels`.
    float ScaleForHeight(float pixels) const;
    // Scale for an em of `pixels`.
    float ScaleForEm(float pixels) const;
    float Ascent(float scale) const;
    float Descent(float scale) const;  // negative
    float Advance(int codepoint, float scale) const;
    float Kerning(int a, int b, float scale) const;
    // The glyph's coverage with the pen at horizontal sub-pixel offset `shiftX` (0..1).
    GlyphMask Glyph(int codepoint, float scale, float shiftX) const;

private:
    std::vector<unsigned char> data;
    std::unique_ptr<stbtt_fontinfo> info;
};

// A line of text rendered into a mask `margin` pixels larger than the text on every side;
// `baseline` is the row of the baseline within the mask.
struct TextMask
{
    Mask mask;
    int baseline = 0;
    float width = 0;  // pen advance of the whole line
};

// `tracking` adds pixels between letters.
TextMask RenderText(const FontFace& face, const std::string& text, float emPixels, int margin,
                    float tracking = 0.0f);
