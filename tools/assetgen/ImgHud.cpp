// The HUD bar along the bottom edge: a steel plate with sunken, labelled panels where the game
// draws its numbers, bar, face and icons. Picture rows run down from the top of the bar, so a
// screen height y above the window's bottom edge is row kHudHeight - y.
#include "ImgParts.h"
#include "ImgText.h"
#include "ImgTheme.h"

namespace {

// A rectangle given in screen units (x right, y up from the bottom edge) as picture rows.
Rect FromScreen(float x0, float y0, float x1, float y1) { return Rect{x0, kHudHeight - y1, x1, kHudHeight - y0}; }

void Label(Canvas& canvas, const Fonts& fonts, const char* text, float centreX, float screenY)
{
    TextStyle style = PlainText(theme::kLabel);
    style.shadowX = 1;
    style.shadowY = 1;
    style.tracking = 1.5f;
    DrawText(canvas, fonts.condensed, text, 12, centreX, int(kHudHeight - screenY), Align::Centre, style);
}

// A groove between two sections of the bar.
void Divider(Canvas& canvas, float x)
{
    canvas.Paint([=](float px, float py) { return SdBox(px, py, x, 52, 1, 44); }, Rgba{0, 0, 0, 0.7f}, int(x) - 3, 0, int(x) + 4, kHudHeight);
    canvas.Paint([=](float px, float py) { return SdBox(px, py, x + 2, 52, 0.6f, 44); }, Rgba{1, 0.9f, 0.8f, 0.25f}, int(x) - 3, 0, int(x) + 4, kHudHeight);
}

}  // namespace

Canvas HudBar(const Fonts& fonts)
{
    Canvas canvas(kHudWidth, kHudHeight);
    RaisedPlate(canvas, Rect{0, 0, float(kHudWidth), float(kHudHeight)}, theme::kSteel, 3u, false);
    HazardStripes(canvas, Rect{0, 0, float(kHudWidth), 5}, 8);
    for (const float x : {128.0f, 298.0f, 402.0f, 500.0f, 662.0f, 700.0f}) Divider(canvas, x);

    // Ammunition: the large counter at (40..50, 40), up to three digits of 16 units.
    SunkenPanel(canvas, FromScreen(14, 34, 114, 72));
    Label(canvas, fonts, "AMMO", 64, 14);
    // Health: the bar the game draws, 130 x 30 centred at (215, 55).
    SunkenPanel(canvas, FromScreen(142, 33, 288, 77));
    Label(canvas, fonts, "HEALTH", 215, 14);
    // Weapon slots 2 and 3 at (322, 46) and (362, 46), digits 14 x 16 units.
    SunkenPanel(canvas, FromScreen(313, 40, 345, 68));
    SunkenPanel(canvas, FromScreen(353, 40, 385, 68));
    Label(canvas, fonts, "ARMS", 350, 14);
    // The face, 60 x 72 centred at (452, 40).
    SunkenPanel(canvas, FromScreen(416, 2, 488, 80), 4);
    // "LEVEL" and its number at (520, 50) and (620, 50); the score at y 15 from x 540.
    SunkenPanel(canvas, FromScreen(510, 47, 652, 80));
    SunkenPanel(canvas, FromScreen(510, 11, 652, 43));
    // Keys, 16 x 24 centred at x 682 and y 75, 44, 13: empty slots show where they go.
    SunkenPanel(canvas, FromScreen(670, 0, 694, 89), 4);
    for (const float y : {75.0f, 44.0f, 13.0f}) DrawKeyShape(canvas, 682, kHudHeight - y, 22, RgbaFromBytes(40, 34, 30));
    // Ammunition table: current and maximum bullets (y 45) and shells (y 25) at x 790 and 850.
    SunkenPanel(canvas, FromScreen(708, 20, 890, 80));
    TextStyle small = PlainText(RgbaFromBytes(230, 190, 80));
    small.tracking = 1;
    DrawText(canvas, fonts.condensed, "BULL", 13, 716, int(kHudHeight - 48), Align::Left, small);
    DrawText(canvas, fonts.condensed, "SHEL", 13, 716, int(kHudHeight - 28), Align::Left, small);
    for (const float y : {48.0f, 28.0f}) DrawText(canvas, fonts.condensed, "/", 14, 838, int(kHudHeight - y), Align::Centre, small);
    Label(canvas, fonts, "NOW", 804, 66);
    Label(canvas, fonts, "MAX", 864, 66);
    return canvas;
}
