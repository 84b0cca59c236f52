// The static props (OBJ): pickups, keys, the saw blade and the head on a pole. Each is
// centred on its own origin and faces +x; sizes are given before the game's scale factor.
#include "MdlFigures.h"
#include "MdlSkins.h"
#include <cmath>

namespace {

const Rgb kSteel{84, 88, 96}, kWood{128, 82, 44}, kBrass{200, 160, 60}, kShellRed{170, 30, 24};
const Rgb kWhite{232, 232, 228}, kRed{200, 20, 20}, kOliveCan{80, 92, 52}, kYellow{230, 190, 40};

SkinRect Plain(SkinAtlas& atlas, int w, int h, const Rgb& colour, float grain, uint32_t seed)
{
    const SkinRect r = atlas.Take(w, h);
    Fill(atlas.image, r, colour, grain, seed);
    return r;
}

// A cylinder lying along +x from x0 to x1 at height y (and depth z).
Xform AlongX(float x0, float x1, float y, float z = 0)
{
    return AlongSegment(Vec3(x0, y, z), Vec3(x1, y, z), Vec3(0, 1, 0));
}

Prop Finish(Mesh mesh, const SkinAtlas& atlas)
{
    mesh.Centre();
    return {mesh, atlas.image};
}

} // namespace

// About 26 long (65 in the world at 2.5), lying on its side so the gun's outline shows from above.
Prop BuildShotgun()
{
    SkinAtlas atlas(128, 128, kSteel);
    const SkinRect metal = Plain(atlas, 64, 32, kSteel, 0.1f, 1);
    Shade(atlas.image, metal, 1.3f, 0.7f);
    const SkinRect dark = Plain(atlas, 32, 32, kSteel.Scaled(0.55f), 0.1f, 2);
    const SkinRect wood = Plain(atlas, 64, 32, kWood, 0.08f, 3);
    for (int i = 0; i < 5; i++) Stroke(atlas.image, wood, 0, 0.12f + 0.2f * i, 1, 0.18f + 0.2f * i, 0.02f, kWood.Scaled(0.7f));

    Mesh gun;
    gun.Append(MakeBox(Vec3(7, 2.6f, 2), BoxSkin(metal)), Xform::Translation(Vec3(0, 0, 0)));
    gun.Append(MakeCylinder(14, 0.65f, 0.65f, 8, dark), AlongX(3.5f, 17.5f, 0.7f));
    gun.Append(MakeCylinder(11, 0.6f, 0.6f, 8, dark), AlongX(3.5f, 14.5f, -0.6f));
    gun.Append(MakeCylinder(5, 1.1f, 1.1f, 8, wood), AlongX(7, 12, -0.6f));
    gun.Append(MakeBox(Vec3(8, 2.4f, 1.6f), BoxSkin(wood)), Xform::At(Vec3(-7, -0.9f, 0), Vec3(0, 0, 10)));
    gun.Append(MakeBox(Vec3(1.5f, 3, 1.4f), BoxSkin(wood)), Xform::At(Vec3(-2.4f, -2, 0), Vec3(0, 0, 20)));
    gun.Append(MakeBox(Vec3(2.5f, 0.5f, 1.2f), BoxSkin(dark)), Xform::Translation(Vec3(0.5f, -1.8f, 0)));
    Mesh lying;
    lying.Append(gun, Xform::Axis(0, 90));
    return Finish(lying, atlas);
}

// A red card box of shells with a yellow band, four shells standing in it: about 20 x 14 x 13.
Prop BuildShellBox()
{
    SkinAtlas atlas(128, 128, kShellRed);
    const SkinRect side = Plain(atlas, 64, 32, kShellRed, 0.08f, 1);
    Patch(atlas.image, side, 0, 0.35f, 1, 0.65f, kYellow);
    for (int i = 0; i < 4; i++) Patch(atlas.image, side, 0.1f + 0.22f * i, 0.42f, 0.2f + 0.22f * i, 0.58f, kShellRed.Scaled(0.8f));
    const SkinRect top = Plain(atlas, 32, 32, kShellRed.Scaled(0.8f), 0.08f, 2);
    const SkinRect shell = Plain(atlas, 32, 32, kShellRed.Scaled(1.2f), 0.06f, 3);
    Patch(atlas.image, shell, 0, 0.7f, 1, 1, kBrass);
    Shade(atlas.image, shell, 1.2f, 0.8f);

    Mesh box;
    box.Append(MakeBox(Vec3(20, 9, 13), BoxSkin(side).Top(top)), Xform());
    for (int i = 0; i < 4; i++) {
        const float x = -6 + 4 * i;
        box.Append(MakeCylinder(7, 1.3f, 1.3f, 8, shell), Xform::Translation(Vec3(x, 9.0f, (i % 2) ? 2.0f : -2.0f)));
    }
    return Finish(box, atlas);
}

// An olive ammunition can with a carrying handle and a yellow band: about 20 x 13 x 11.
Prop BuildPistolAmmo()
{
    SkinAtlas atlas(128, 128, kOliveCan);
    const SkinRect side = Plain(atlas, 64, 32, kOliveCan, 0.1f, 1);
    Patch(atlas.image, side, 0, 0.4f, 1, 0.55f, kYellow);
    for (int i = 0; i < 6; i++) Spot(atlas.image, side, 0.12f + 0.15f * i, 0.75f, 0.04f, 0.1f, kBrass);
    const SkinRect lid = Plain(atlas, 32, 32, kOliveCan.Scaled(0.8f), 0.1f, 2);
    const SkinRect handle = Plain(atlas, 16, 16, kSteel.Scaled(0.6f), 0.1f, 3);
    const SkinRect bullet = Plain(atlas, 16, 16, kBrass, 0.1f, 4);
    Shade(atlas.image, bullet, 1.3f, 0.8f);

    Mesh can;
    can.Append(MakeBox(Vec3(20, 9, 10), BoxSkin(side).Top(lid)), Xform());
    can.Append(MakeBox(Vec3(21, 1.2f, 11), BoxSkin(lid)), Xform::Translation(Vec3(0, 5, 0)));
    can.Append(MakeBox(Vec3(9, 1.2f, 1.6f), BoxSkin(handle)), Xform::Translation(Vec3(0, 7.5f, 0)));
    for (float x : {-4.0f, 4.0f}) can.Append(MakeBox(Vec3(1.2f, 2.4f, 1.6f), BoxSkin(handle)), Xform::Translation(Vec3(x, 6.4f, 0)));
    for (int i = 0; i < 3; i++) can.Append(MakeCylinder(4, 0.01f, 0.9f, 6, bullet, false), Xform::Translation(Vec3(-8 + 1.8f * i, 9.5f, 3.5f)));
    return Finish(can, atlas);
}

// A white first-aid case with red crosses on the lid and sides: about 22 x 12 x 16.
Prop BuildMedikit()
{
    SkinAtlas atlas(128, 128, kWhite);
    const SkinRect side = Plain(atlas, 64, 32, kWhite, 0.05f, 1);
    Patch(atlas.image, side, 0.42f, 0.15f, 0.58f, 0.85f, kRed);
    Patch(atlas.image, side, 0.3f, 0.38f, 0.7f, 0.62f, kRed);
    const SkinRect top = Plain(atlas, 64, 64, kWhite, 0.05f, 2);
    Patch(atlas.image, top, 0.38f, 0.15f, 0.62f, 0.85f, kRed);
    Patch(atlas.image, top, 0.15f, 0.38f, 0.85f, 0.62f, kRed);
    const SkinRect grey = Plain(atlas, 16, 16, Rgb{120, 120, 120}, 0.1f, 3);

    Mesh kit;
    kit.Append(MakeBox(Vec3(22, 10, 16), BoxSkin(side).Top(top)), Xform());
    kit.Append(MakeBox(Vec3(8, 1, 1.5f), BoxSkin(grey)), Xform::Translation(Vec3(0, 6.5f, 0)));
    for (float x : {-3.5f, 3.5f}) kit.Append(MakeBox(Vec3(1, 1.5f, 1.5f), BoxSkin(grey)), Xform::Translation(Vec3(x, 5.5f, 0)));
    return Finish(kit, atlas);
}

// A toothed disc of about 0.12 radius (about 122 in the world at 1020) standing upright in
// the x-y plane, with a thick hub.
Prop BuildSawBlade()
{
    SkinAtlas atlas(256, 256, kSteel);
    const SkinRect disc = atlas.Take(192, 192);
    Fill(atlas.image, disc, Rgb{176, 180, 188}, 0.06f, 1);
    for (int ring = 0; ring < 4; ring++) {
        const float rr = 0.44f - 0.08f * ring;
        Spot(atlas.image, disc, 0.5f, 0.5f, rr, rr, Rgb{150 + 12 * ring, 154 + 12 * ring, 164 + 12 * ring});
    }
    Spot(atlas.image, disc, 0.5f, 0.5f, 0.14f, 0.14f, Rgb{60, 60, 66});
    for (int i = 0; i < 6; i++) {
        const float a = 2 * kPi * i / 6;
        Stroke(atlas.image, disc, 0.5f + 0.16f * std::cos(a), 0.5f + 0.16f * std::sin(a), 0.5f + 0.38f * std::cos(a),
               0.5f + 0.38f * std::sin(a), 0.02f, Rgb{110, 112, 120});
    }
    Blotches(atlas.image, disc, 5, 0.05f, Rgb{120, 10, 8}, 2);
    const SkinRect rim = Plain(atlas, 64, 16, Rgb{210, 212, 220}, 0.05f, 3);
    const SkinRect hub = Plain(atlas, 32, 32, Rgb{50, 50, 56}, 0.1f, 4);

    constexpr int kTeeth = 24;
    constexpr float kTip = 0.12f, kGullet = 0.104f;
    std::vector<Vec3> outline;
    for (int i = 0; i < kTeeth; i++) {
        const float a = 2 * kPi * i / kTeeth, step = 2 * kPi / kTeeth;
        outline.push_back(Vec3(std::cos(a), std::sin(a), 0) * kGullet);
        outline.push_back(Vec3(std::cos(a + 0.75f * step), std::sin(a + 0.75f * step), 0) * kTip);
    }
    Mesh blade = MakePrism(outline, 0.012f, kTip, disc, rim);
    blade.Append(MakeCylinder(0.03f, 0.03f, 0.03f, 12, hub), AlongSegment(Vec3(0, 0, 0.015f), Vec3(0, 0, -0.015f), Vec3(1, 0, 0)));
    return Finish(blade, atlas);
}

// A severed head on a sharpened stake: about 65 tall (about 175 in the world at 2.7, so the
// level file places it at a height of about 88).
Prop BuildHeadPole()
{
    SkinAtlas atlas(128, 128, kWood);
    const SkinRect wood = atlas.Take(32, 128);
    Fill(atlas.image, wood, kWood.Scaled(0.8f), 0.15f, 1);
    for (int i = 0; i < 3; i++) Stroke(atlas.image, wood, 0.2f + 0.3f * i, 0, 0.25f + 0.3f * i, 1, 0.08f, kWood.Scaled(0.55f));
    Patch(atlas.image, wood, 0, 0, 1, 0.25f, Rgb{110, 10, 8});
    Blotches(atlas.image, wood, 5, 0.1f, Rgb{110, 10, 8}, 2);
    const SkinRect face = atlas.Take(96, 64);
    Fill(atlas.image, face, Rgb{190, 170, 140}, 0.15f, 3);
    for (float side : {-1.0f, 1.0f}) {
        Spot(atlas.image, face, 0.5f + side * 0.075f, 0.45f, 0.045f, 0.08f, Rgb{20, 6, 6});
        Stroke(atlas.image, face, 0.5f + side * 0.075f, 0.52f, 0.5f + side * 0.08f, 0.85f, 0.012f, Rgb{130, 8, 6});
    }
    Spot(atlas.image, face, 0.5f, 0.7f, 0.05f, 0.07f, Rgb{40, 8, 8});
    Patch(atlas.image, face, 0, 0.85f, 1, 1, Rgb{120, 10, 8});
    Blotches(atlas.image, face, 3, 0.06f, Rgb{120, 10, 8}, 4);
    const SkinRect hair = Plain(atlas, 32, 32, Rgb{44, 34, 26}, 0.2f, 5);

    Mesh pole;
    pole.Append(MakeCylinder(56, 1.1f, 1.5f, 8, wood), Xform::Translation(Vec3(0, 56, 0)));
    pole.Append(MakeEllipsoid(Vec3(5, 6, 4.8f), 12, 8, face), Xform::At(Vec3(0, 58.5f, 0), Vec3(8, 0, -6)));
    pole.Append(MakeEllipsoid(Vec3(5, 3.6f, 5), 12, 5, hair), Xform::At(Vec3(-0.8f, 61.5f, 0), Vec3(8, 0, -6)));
    return Finish(pole, atlas);
}

// A chunky key about 50 long: ring, shaft and bit, tilted so its face shows from above while it
// spins about the vertical axis.
Mesh BuildKeyMesh()
{
    const SkinRect r{0.5f, 0.5f, 63, 63};
    Mesh key;
    key.Append(MakeRing(5, 10, 4, 16, r), Xform::Translation(Vec3(-15, 0, 0)));
    key.Append(MakeBox(Vec3(28, 3.5f, 3.5f), BoxSkin(r)), Xform::Translation(Vec3(8, 0, 0)));
    key.Append(MakeBox(Vec3(3, 8, 3.5f), BoxSkin(r)), Xform::Translation(Vec3(17, -4.5f, 0)));
    key.Append(MakeBox(Vec3(3, 6, 3.5f), BoxSkin(r)), Xform::Translation(Vec3(12, -3.5f, 0)));
    key.Append(MakeBox(Vec3(3, 3.5f, 4.5f), BoxSkin(r)), Xform::Translation(Vec3(-4, 0, 0)));
    Mesh tilted;
    tilted.Append(key, Xform::Axis(0, -55));
    tilted.Centre();
    return tilted;
}

Image PaintKeySkin(const Rgb& metal)
{
    SkinAtlas atlas(64, 64, metal);
    const SkinRect r = atlas.Take(64, 64);
    Fill(atlas.image, r, metal, 0.12f, 7);
    Spot(atlas.image, r, 0.35f, 0.3f, 0.2f, 0.12f, metal.Scaled(1.35f));
    Shade(atlas.image, r, 1.2f, 0.8f);
    return atlas.image;
}
