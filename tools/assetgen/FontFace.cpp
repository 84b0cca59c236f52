#include "FontFace.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

static const char* FontPath(FontStyle style)
{
    switch (style) {
    case FontStyle::MonoBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
    case FontStyle::SansBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case FontStyle::CondensedBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    }
    return "";
}

FontFace::FontFace() : info(new stbtt_fontinfo) {}
FontFace::~FontFace() = default;

bool FontFace::Load(FontStyle style)
{
    const char* path = FontPath(style);
    std::ifstream file(path, std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (data.empty() || !stbtt_InitFont(info.get(), data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        std::fprintf(stderr, "assetgen: cannot read the font %s (package fonts-dejavu-core)\n", path);
        return false;
    }
    return true;
}

float FontFace::ScaleForHeight(float pixels) const { return stbtt_ScaleForPixelHeight(info.get(), pixels); }
float FontFace::ScaleForEm(float pixels) const { return stbtt_ScaleForMappingEmToPixels(info.get(), pixels); }

float FontFace::Ascent(float scale) const
{
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info.get(), &ascent, &descent, &gap);
    return ascent * scale;
}

float FontFace::Descent(float scale) const
{
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info.get(), &ascent, &descent, &gap);
    return descent * scale;
}

float FontFace::Advance(int codepoint, float scale) const
{
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info.get(), codepoint, &advance, &bearing);
    return advance * scale;
}

float FontFace::Kerning(int a, int b, float scale) const
{
    return stbtt_GetCodepointKernAdvance(info.get(), a, b) * scale;
}

GlyphMask FontFace::Glyph(int codepoint, float scale, float shiftX) const
{
    GlyphMask glyph;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(info.get(), codepoint, scale, scale, shiftX, 0, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return glyph;
    std::vector<unsigned char> bytes(size_t(x1 - x0) * (y1 - y0));
    stbtt_MakeCodepointBitmapSubpixel(info.get(), bytes.data(), x1 - x0, y1 - y0, x1 - x0, scale, scale, shiftX,
                                      0, codepoint);
    glyph.mask = Mask(x1 - x0, y1 - y0);
    for (size_t i = 0; i < bytes.size(); i++) glyph.mask.value[i] = bytes[i] / 255.0f;
    glyph.left = x0;
    glyph.top = y0;
    return glyph;
}

TextMask RenderText(const FontFace& face, const std::string& text, float emPixels, int margin, float tracking)
{
    const float scale = face.ScaleForEm(emPixels);
    TextMask out;
    float pen = 0;
    for (size_t i = 0; i < text.size(); i++) {
        pen += face.Advance(text[i], scale) + tracking;
        if (i + 1 < text.size()) pen += face.Kerning(text[i], text[i + 1], scale);
    }
    out.width = text.empty() ? 0 : pen - tracking;
    const int ascent = int(std::ceil(face.Ascent(scale)));
    const int descent = int(std::ceil(-face.Descent(scale)));
    out.mask = Mask(int(std::ceil(out.width)) + 2 * margin + 2, ascent + descent + 2 * margin);
    out.baseline = margin + ascent;
    pen = float(margin);
    for (size_t i = 0; i < text.size(); i++) {
        const float whole = std::floor(pen);
        const GlyphMask g = face.Glyph(text[i], scale, pen - whole);
        for (int y = 0; y < g.mask.height; y++)
            for (int x = 0; x < g.mask.width; x++) {
                const int mx = int(whole) + g.left + x, my = out.baseline + g.top + y;
                if (mx < 0 || my < 0 || mx >= out.mask.width || my >= out.mask.height) continue;
                float& v = out.mask.Ref(mx, my);
                v = std::min(1.0f, v + g.mask.At(x, y));
            }
        pen += face.Advance(text[i], scale) + tracking;
        if (i + 1 < text.size()) pen += face.Kerning(text[i], text[i + 1], scale);
    }
    return out;
}
