/*
 * Turns a line of text into a coverage mask and paints it in layers from back to front: glow,
 * shadow, outline, then fill. The first three use one widened mask, so glow and shadow follow the
 * outlined shape. TextWidth and DrawText both take their measure from RenderText.
 */
#include "ImgText.h"
#include <cmath>

TextStyle PlainText(const Rgba& color)
{
    TextStyle style;
    style.fill = [color](float, float) { return color; };
    return style;
}

float TextWidth(const FontFace& face, const std::string& text, float em, float tracking)
{
    return RenderText(face, text, em, 0, tracking).width;
}

void DrawText(Canvas& canvas, const FontFace& face, const std::string& text, float em, float x, int baseline,
              Align align, const TextStyle& style)
{
    // Room around the glyphs for the outline and blur to spread into: outline 1.5 with glow radius
    // 4 gives 2 + 12 + 2 = 16 pixels.
    const int margin = int(std::ceil(style.outline)) + style.glowRadius * 3 + 2;
    const TextMask text0 = RenderText(face, text, em, margin, style.tracking);
    float left = x;
    if (align == Align::Centre) left = x - text0.width / 2;
    if (align == Align::Right) left = x - text0.width;
    const int ox = int(std::lround(left)) - margin, oy = baseline - text0.baseline;
    const Mask& ink = text0.mask;
    const Mask body = style.outline > 0 ? Dilate(ink, style.outline) : ink;
    const auto solid = [](const Rgba& c) { return [c](float, float) { return c; }; };
    if (style.glowRadius > 0)
        PaintMask(canvas, Blur(body, style.glowRadius), ox, oy, solid(style.glowColor), style.glowStrength);
    if (style.shadowX != 0 || style.shadowY != 0)
        PaintMask(canvas, body, ox + style.shadowX, oy + style.shadowY, solid(style.shadowColor));
    if (style.outline > 0) PaintMask(canvas, body, ox, oy, solid(style.outlineColor));
    PaintMask(canvas, ink, ox, oy, style.fill);
}
