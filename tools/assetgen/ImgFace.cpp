// The soldier's face in the HUD in four states: healthy, hurt, badly hurt and dead.
#include "ImgNoise.h"
#include "ImgParts.h"
#include "ImgTheme.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr float kCx = kFaceWidth / 2.0f;  // centre of the head
constexpr float kCy = 39.0f;

// Everything that differs between the states. The drawing functions read these values and never
// the state itself, so a new state needs only a new Look.
struct Look
{
    Rgba skin;
    float blood;     // 0 = none, 1 = covered
    bool eyesShut;   // dead: crossed-out eyes
    float grimace;   // 0 = calm, 1 = teeth bared
    float swelling;  // the left eye swollen half shut
};

Look LookOf(FaceState state)
{
    switch (state) {
    case FaceState::Healthy: return Look{RgbaFromBytes(214, 160, 120), 0.0f, false, 0.0f, 0.0f};
    case FaceState::Hurt: return Look{RgbaFromBytes(204, 146, 110), 0.35f, false, 0.7f, 0.0f};
    case FaceState::BadlyHurt: return Look{RgbaFromBytes(186, 124, 96), 0.75f, false, 1.0f, 0.6f};
    // eyesShut also selects the slack mouth, so grimace affects only the brows here, and 0 leaves
    // them relaxed.
    case FaceState::Dead: return Look{RgbaFromBytes(140, 140, 118), 0.9f, true, 0.0f, 0.0f};
    }
    // Reached only for a value that is none of the enumerators; gives black skin and no injuries.
    return Look{};
}

// These two pass the whole canvas as the box, so the shapes below need no bounds of their own.
void Paint(Canvas& canvas, const Sdf& shape, const Shader& shader) { canvas.Paint(shape, shader, 0, 0, kFaceWidth, kFaceHeight); }
void Paint(Canvas& canvas, const Sdf& shape, const Rgba& c) { canvas.Paint(shape, c, 0, 0, kFaceWidth, kFaceHeight); }

// Shared by DrawHead and DrawBlood, so that the trickles end exactly at the outline of the face.
float HeadShape(float x, float y) { return SdEllipse(x, y, kCx, kCy, 19.5f, 25.0f); }

// Paints from back to front: the head covers the top of the neck and the inner halves of the ears,
// and the helmet covers the top of the head.
void DrawHead(Canvas& canvas, const Look& look)
{
    const Rgba skin = look.skin;
    const Shader shaded = [skin](float x, float y) {
        const float light = 1.1f - 0.012f * (x - kCx + 8) - 0.006f * (y - kCy);  // from the upper left
        const float mottle = Fbm(x * 0.3f, y * 0.3f, 5u, 3) * 0.12f;
        // Taking off 0.06, half the weight of the mottle, makes a noise value of 0.5 neutral. The
        // clamp limits how dark or bright the skin can get.
        return Scale(skin, std::clamp(light + mottle - 0.06f, 0.45f, 1.2f));
    };
    Paint(canvas, [](float x, float y) { return SdBox(x, y, kCx, 66, 11, 9); }, Scale(skin, 0.6f));        // neck
    Paint(canvas, [](float x, float y) { return SdEllipse(x, y, kCx - 19, 40, 4, 7); }, Scale(skin, 0.75f)); // ears
    // Darker than the other ear because the light comes from the left.
    Paint(canvas, [](float x, float y) { return SdEllipse(x, y, kCx + 19, 40, 4, 7); }, Scale(skin, 0.6f));
    Paint(canvas, HeadShape, shaded);
    // Helmet: an olive dome over the brow with a rim.
    const Rgba olive = RgbaFromBytes(78, 92, 52);
    // The max of two distances is their intersection: the part of the ellipse above y = 24. The
    // rim painted next spans 21.5 to 26.5 and hides the straight cut.
    Paint(canvas, [](float x, float y) { return std::max(SdEllipse(x, y, kCx, 26, 23, 20), y - 24.0f); },
          [olive](float x, float y) { return Scale(olive, 1.15f - 0.01f * (x - kCx) - 0.012f * (y - 10)); });
    Paint(canvas, [](float x, float y) { return SdRoundBox(x, y, kCx, 24, 23, 2.5f, 2); }, Scale(olive, 0.7f));
}

// Swelling is a parameter of its own, not read from look, because only one of the two eyes is
// swollen.
void DrawEye(Canvas& canvas, float ex, const Look& look, float swelling)
{
    const float ey = 36;
    if (look.eyesShut) {
        const Rgba dark = RgbaFromBytes(40, 20, 16);
        Paint(canvas, [=](float x, float y) { return SdSegment(x, y, ex - 4, ey - 3, ex + 4, ey + 3, 1.8f); }, dark);
        Paint(canvas, [=](float x, float y) { return SdSegment(x, y, ex - 4, ey + 3, ex + 4, ey - 3, 1.8f); }, dark);
        return;
    }
    // Half the height of the opening: 3 for a sound eye, 1.2 at swelling 0.6. The shapes below use
    // at least 0.8, so a slit would remain even at full swelling.
    const float open = 3.0f * (1 - swelling);
    Paint(canvas, [=](float x, float y) { return SdEllipse(x, y, ex, ey, 5, std::max(open, 0.8f)); }, RgbaFromBytes(240, 236, 226));
    const float lookX = 0.5f;  // a glance to the side keeps the stare alive
    // Iris and pupil are intersected with the opening, so the lids cut them off. At 1.2 the iris
    // of radius 2.4 loses its top and bottom.
    Paint(canvas, [=](float x, float y) { return std::max(SdCircle(x, y, ex + lookX, ey, 2.4f), SdEllipse(x, y, ex, ey, 5, std::max(open, 0.8f))); },
          RgbaFromBytes(70, 90, 60));
    Paint(canvas, [=](float x, float y) { return std::max(SdCircle(x, y, ex + lookX, ey, 1.1f), SdEllipse(x, y, ex, ey, 5, std::max(open, 0.8f))); },
          RgbaFromBytes(10, 8, 8));
    // The negated ellipse cuts the opening, half a pixel larger, out of the bruise so that the eye
    // stays clear. Alpha 0.55 lets the skin show through.
    if (swelling > 0)  // a purple bruise around the eye
        Paint(canvas, [=](float x, float y) { return std::max(SdEllipse(x, y, ex, ey + 1, 7, 6), -SdEllipse(x, y, ex, ey, 5, open + 0.5f)); },
              Rgba{0.35f, 0.12f, 0.3f, 0.55f});
}

void DrawBrows(Canvas& canvas, const Look& look)
{
    // y grows downward, so anger lowers the inner ends and lifts the outer ones. At grimace 1 they
    // move from 30 to 31.8 and from 29 to 28.1, a frown towards the nose.
    const float anger = look.grimace * 3;
    const Rgba hair = RgbaFromBytes(60, 40, 28);
    Paint(canvas, [=](float x, float y) { return SdSegment(x, y, kCx - 13, 29 - anger * 0.3f, kCx - 4, 30 + anger * 0.6f, 2.6f); }, hair);
    Paint(canvas, [=](float x, float y) { return SdSegment(x, y, kCx + 4, 30 + anger * 0.6f, kCx + 13, 29 - anger * 0.3f, 2.6f); }, hair);
}

void DrawNoseAndMouth(Canvas& canvas, const Look& look)
{
    const Rgba shadow = Scale(look.skin, 0.6f);
    Paint(canvas, [](float x, float y) { return SdSegment(x, y, kCx + 1, 38, kCx + 2.5f, 47, 2.5f); }, shadow);
    Paint(canvas, [](float x, float y) { return SdEllipse(x, y, kCx, 48, 4.5f, 2.0f); }, shadow);
    const float my = 55;
    // Tested before grimace, so shut eyes always get this mouth.
    if (look.eyesShut) {  // slack, open mouth
        Paint(canvas, [=](float x, float y) { return SdEllipse(x, y, kCx, my + 1, 5.5f, 4); }, RgbaFromBytes(40, 12, 10));
        return;
    }
    if (look.grimace > 0) {  // bared teeth between drawn-back lips
        // Half the height of the teeth: 3.4 at grimace 0.7 and 4 at 1. The lips reach one pixel
        // further on every side.
        const float h = 2 + 2 * look.grimace;
        Paint(canvas, [=](float x, float y) { return SdRoundBox(x, y, kCx, my, 8, h + 1, 2); }, RgbaFromBytes(110, 40, 36));
        Paint(canvas, [=](float x, float y) { return SdRoundBox(x, y, kCx, my, 7, h, 1.5f); }, RgbaFromBytes(236, 228, 206));
        // Five gaps 2.8 pixels apart; the outermost lie 5.6 from the middle, inside the half width
        // of 7.
        for (int i = -2; i <= 2; i++)
            Paint(canvas, [=](float x, float y) { return SdBox(x, y, kCx + i * 2.8f, my, 0.35f, h); }, RgbaFromBytes(120, 100, 90));
        return;
    }
    Paint(canvas, [=](float x, float y) { return SdSegment(x, y, kCx - 6, my, kCx + 6, my - 0.5f, 2.2f); }, RgbaFromBytes(120, 56, 46));
}

// Blood from cuts on the forehead running down, more of it as `amount` grows.
void DrawBlood(Canvas& canvas, float amount)
{
    // Needed because the code below draws two trickles and the cut even for an amount of 0.
    if (amount <= 0) return;
    const Rgba blood = RgbaFromBytes(150, 10, 8);
    // The cast drops the fraction: 0.35 gives 3 trickles, 0.75 gives 5 and 0.9 gives 6.
    const int trickles = int(2 + amount * 5);
    for (int i = 0; i < trickles; i++) {
        // The arguments of Hash01 depend on i and not on amount, which enters only the count and
        // the length. A hash of 0.5 gives a length of 23 * 0.35, about 8 pixels, for the hurt
        // face.
        const float x = kCx - 14 + 28 * Hash01(i, 1, 91u);
        const float top = 25 + 6 * Hash01(i, 2, 91u);
        const float length = (10 + 26 * Hash01(i, 3, 91u)) * amount;
        const float width = 1.6f + 1.6f * Hash01(i, 4, 91u);
        Paint(canvas, [=](float px, float py) { return std::max(SdSegment(px, py, x, top, x + 1, top + length, width), HeadShape(px, py)); }, blood);
        Paint(canvas, [=](float px, float py) { return SdCircle(px, py, x + 1, top + length, width * 0.7f); }, blood);
    }
    // The cut itself comes last so that it lies over the upper ends of the trickles, and it widens
    // with amount.
    Paint(canvas, [=](float x, float y) { return SdSegment(x, y, kCx - 8, 27, kCx + 3, 25, 1.5f + amount); }, RgbaFromBytes(100, 0, 0));
}

}  // namespace

// The features rely on this order: each covers what was painted before, and the blood has to run
// over brows, eyes and mouth.
Canvas Face(FaceState state)
{
    const Look look = LookOf(state);
    Canvas canvas(kFaceWidth, kFaceHeight);
    // The background is opaque, and blending onto opaque pixels keeps them so; the finished face
    // has no transparent parts.
    canvas.Fill([](float, float y) { return Mix(RgbaFromBytes(40, 16, 12), RgbaFromBytes(12, 6, 6), y / kFaceHeight); });
    DrawHead(canvas, look);
    DrawEye(canvas, kCx - 8, look, look.swelling);
    DrawEye(canvas, kCx + 8, look, 0);
    DrawBrows(canvas, look);
    DrawNoseAndMouth(canvas, look);
    DrawBlood(canvas, look.blood);
    return canvas;
}
