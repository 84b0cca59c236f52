// The imp's fireball: a hot core with flame tongues that pulse in and out, about 24 units
// across, centred on its origin. Frame 0 is at rest; frames 1 to 5 loop as a flicker.
#include "MdlFigures.h"
#include "MdlSkins.h"
#include <cmath>

namespace {

constexpr int kTongues = 14;
constexpr float kCore = 6, kTongue = 8.5f;

// Evenly spread directions on the sphere (a spiral from pole to pole).
Vec3 Spread(int i, int count)
{
    const float y = 1 - 2 * (i + 0.5f) / count;
    const float r = std::sqrt(1 - y * y);
    const float a = 2.39996323f * i;
    return {r * std::cos(a), y, r * std::sin(a)};
}

SkinRect Flame(SkinAtlas& atlas, const Rgb& base, const Rgb& tip, uint32_t seed)
{
    const SkinRect r = atlas.Take(64, 64);
    for (int band = 0; band < 8; band++) {
        const float v0 = band / 8.0f;
        Patch(atlas.image, r, 0, v0, 1, v0 + 0.126f, Rgb::Mix(base, tip, v0));
    }
    Blotches(atlas.image, r, 6, 0.1f, Rgb{255, 250, 200}, seed);
    return r;
}

} // namespace

SkinnedFigure BuildImpBall()
{
    SkinAtlas atlas(128, 128, Rgb{255, 120, 0});
    const SkinRect core = atlas.Take(64, 64);
    Fill(atlas.image, core, Rgb{255, 236, 150}, 0.1f, 1);
    Blotches(atlas.image, core, 8, 0.1f, Rgb{255, 160, 40}, 3);
    const SkinRect tongue = Flame(atlas, Rgb{255, 210, 60}, Rgb{200, 30, 0}, 2);

    Rig rig;
    const int centre = rig.AddJoint(-1, Vec3());
    rig.Attach(centre, MakeEllipsoid(Vec3(kCore, kCore, kCore), 12, 8, core));
    std::vector<int> tongues;
    for (int i = 0; i < kTongues; i++) {
        const Vec3 d = Spread(i, kTongues);
        tongues.push_back(rig.AddJoint(centre, Vec3()));
        rig.Attach(tongues.back(), MakeCylinder(kTongue, 2.8f, 0, 6, tongue),
                   AlongSegment(d * 2.5f, d * (2.5f + kTongue), Cross(d, Vec3(0.3f, 0.5f, 0.8f))));
    }

    SkinnedFigure ball;
    for (int f = 0; f < 6; f++) {
        Pose pose = rig.RestPose();
        if (f > 0) {
            const float phase = 2 * kPi * (f - 1) / 5;
            pose.angles[centre] = Vec3(0, 72.0f * (f - 1), 0);
            for (int i = 0; i < kTongues; i++)
                pose.shifts[tongues[i]] = Spread(i, kTongues) * (2.2f * std::sin(phase + 2.1f * i));
        }
        AddFrame(rig, f == 0 ? "still" : "flame" + std::to_string(f), rig.Solve(pose), {&ball.figure}, false);
    }
    ball.skin = atlas.image;
    return ball;
}
