// The player's soldier (about 54 units tall, 135 in the world at scale 2.5) and the rifle it
// carries, from one rig: the gun hangs on a mount at the right shoulder and both hands are
// placed on it by reaching the arms, so body and gun agree on every frame.
#include "MdlFigures.h"
#include "MdlSkins.h"
#include <cmath>

namespace {

// Paints the soldier's and the rifle's skins, builds one set of joints for both, and poses them
// into two figures frame by frame. BuildSoldier runs BuildBody before BuildGun, because the
// rifle's mount hangs from the spine joint that BuildBody creates; both fill the same SoldierRig,
// but each paints its own atlas. KeyPoses then lists the joint angles of 21 frames, and Solve
// turns each entry into joint transforms, fitting the arms last, once the gun's place is known.
// AddFrame gets both figures at once, so they share frame names and order.
constexpr int kSkinSize = 256;
// Used twice: as mesh lengths in BuildBody and as segment lengths for the reach in Solve, so the
// drawn arm matches the solved one. A fully stretched arm spans 9.5 + 9 = 18.5.
constexpr float kUpperArm = 9.5f, kForeArm = 9.0f;
constexpr float kThigh = 12.5f, kShin = 11.5f;

const Rgb kOlive{92, 104, 58}, kOliveDark{62, 72, 40}, kKhaki{150, 138, 92};
const Rgb kSkin{214, 160, 122}, kBoot{38, 32, 28}, kBelt{96, 64, 36};
const Rgb kSteel{70, 74, 80}, kWood{120, 76, 40};

struct SoldierRig
{
    // The ints below are joint numbers returned by this rig's AddJoint. They hold nothing usable
    // until BuildBody and BuildGun have run.
    Rig rig;
    int pelvis, spine, head, hipL, hipR, kneeL, kneeR, mount, gun;
    int upperArmL, upperArmR, foreArmL, foreArmR;
    Vec3 shoulderL, shoulderR; // in the spine's frame
    Vec3 gripRear, gripFront;  // in the gun's frame
};

SkinRect Camo(SkinAtlas& atlas, int w, int h, uint32_t seed)
{
    const SkinRect r = atlas.Take(w, h);
    Fill(atlas.image, r, kOlive, 0.12f, seed);
    // The seed offsets give the base noise and the two blotch layers different seeds. The layers
    // go on in order, so khaki may cover dark olive but not the reverse.
    Blotches(atlas.image, r, 7, 0.16f, kOliveDark, seed + 10);
    Blotches(atlas.image, r, 4, 0.12f, kKhaki.Scaled(0.8f), seed + 20);
    return r;
}

SkinRect Plain(SkinAtlas& atlas, int w, int h, const Rgb& colour, float grain, uint32_t seed)
{
    // Take moves the atlas on, so the order of these calls decides where each part lands on the
    // skin. Anything extra, such as straps or shading, must be painted after Fill.
    const SkinRect r = atlas.Take(w, h);
    Fill(atlas.image, r, colour, grain, seed);
    return r;
}

// The face: the front of the head sphere (u = 0.5) gets eyes, brows and a mouth.
SkinRect Face(SkinAtlas& atlas)
{
    const SkinRect r = Plain(atlas, 64, 32, kSkin, 0.08f, 31);
    Image& img = atlas.image;
    for (float side : {-1.0f, 1.0f}) {
        // The eyes mirror about u = 0.5, with centres at 0.43 and 0.57. The iris follows the white
        // because the later paint covers the earlier.
        Spot(img, r, 0.5f + side * 0.07f, 0.50f, 0.028f, 0.07f, Rgb{250, 250, 240});
        Spot(img, r, 0.5f + side * 0.07f, 0.52f, 0.014f, 0.045f, Rgb{40, 60, 90});
        Stroke(img, r, 0.5f + side * 0.04f, 0.38f, 0.5f + side * 0.10f, 0.40f, 0.025f, Rgb{70, 48, 30});
    }
    Stroke(img, r, 0.46f, 0.74f, 0.54f, 0.74f, 0.018f, Rgb{120, 60, 50});
    // Shading comes last so that eyes, brows and mouth darken toward the chin together with the
    // skin.
    Shade(img, r, 1.05f, 0.85f);
    return r;
}

void BuildBody(SoldierRig& s, SkinAtlas& atlas)
{
    Rig& rig = s.rig;
    // A parent's number is an argument for its children, so the joints must be added from the root
    // (-1) outward.
    s.pelvis = rig.AddJoint(-1, Vec3(0, 25.5f, 0));
    s.spine = rig.AddJoint(s.pelvis, Vec3(0, 1, 0));
    s.head = rig.AddJoint(s.spine, Vec3(0.3f, 16, 0));
    s.hipL = rig.AddJoint(s.pelvis, Vec3(0, -1, -3.4f));
    s.hipR = rig.AddJoint(s.pelvis, Vec3(0, -1, 3.4f));
    s.kneeL = rig.AddJoint(s.hipL, Vec3(0, -kThigh, 0));
    s.kneeR = rig.AddJoint(s.hipR, Vec3(0, -kThigh, 0));
    // All four arm joints hang directly from the spine with no offset, and the forearms are not
    // children of the upper arms. Solve places each one in world space through ReachWithLimb,
    // starting from the shoulder points below.
    s.upperArmL = rig.AddJoint(s.spine, Vec3());
    s.upperArmR = rig.AddJoint(s.spine, Vec3());
    s.foreArmL = rig.AddJoint(s.spine, Vec3());
    s.foreArmR = rig.AddJoint(s.spine, Vec3());
    s.shoulderL = Vec3(0, 13.5f, -6.8f);
    s.shoulderR = Vec3(0, 13.5f, 6.8f);

    const SkinRect uniform = Camo(atlas, 96, 64, 1);
    const SkinRect trousers = Camo(atlas, 64, 64, 2);
    const SkinRect sleeve = Camo(atlas, 48, 48, 3);
    const SkinRect belt = Plain(atlas, 32, 16, kBelt, 0.1f, 4);
    const SkinRect boot = Plain(atlas, 32, 32, kBoot, 0.15f, 5);
    const SkinRect hand = Plain(atlas, 16, 16, kSkin, 0.1f, 6);
    const SkinRect pack = Plain(atlas, 48, 48, kKhaki.Scaled(0.75f), 0.12f, 7);
    Stroke(atlas.image, pack, 0.1f, 0.35f, 0.9f, 0.35f, 0.06f, kBelt);
    const SkinRect face = Face(atlas);
    const SkinRect helmet = Plain(atlas, 64, 32, kOliveDark, 0.1f, 8);
    // The band is drawn before Shade, so the helmet's light-to-dark gradient runs over it too.
    Stroke(atlas.image, helmet, 0, 0.62f, 1, 0.62f, 0.03f, kOliveDark.Scaled(0.6f));
    Shade(atlas.image, helmet, 1.2f, 0.7f);
    const SkinRect pad = Plain(atlas, 32, 32, kOliveDark.Scaled(1.15f), 0.1f, 9);

    rig.Attach(s.pelvis, MakeBox(Vec3(6.5f, 4, 10), BoxSkin(trousers)), Xform::Translation(Vec3(0, -0.5f, 0)));
    rig.Attach(s.spine, MakeBox(Vec3(6.5f, 2, 10.6f), BoxSkin(belt)), Xform::Translation(Vec3(0, 1, 0)));
    rig.Attach(s.spine, MakeBox(Vec3(6.5f, 6, 11), BoxSkin(uniform)), Xform::Translation(Vec3(0, 5, 0)));
    rig.Attach(s.spine, MakeBox(Vec3(7.5f, 8, 14.5f), BoxSkin(uniform)), Xform::Translation(Vec3(0.2f, 11.5f, 0)));
    rig.Attach(s.spine, MakeBox(Vec3(3.5f, 8, 9), BoxSkin(pack)), Xform::Translation(Vec3(-5.2f, 10, 0)));
    for (float side : {-1.0f, 1.0f})
        rig.Attach(s.spine, MakeEllipsoid(Vec3(3.2f, 2, 3.2f), 8, 4, pad), Xform::Translation(Vec3(0, 14.6f, side * 6.6f)));
    rig.Attach(s.spine, MakeCylinder(1.5f, 1.8f, 1.8f, 8, hand), Xform::Translation(Vec3(0.3f, 16.3f, 0)));
    rig.Attach(s.head, MakeEllipsoid(Vec3(3.6f, 4.2f, 3.4f), 12, 8, face), Xform::Translation(Vec3(0.4f, 4, 0)));
    rig.Attach(s.head, MakeEllipsoid(Vec3(4.6f, 3.2f, 4.4f), 12, 6, helmet), Xform::Translation(Vec3(-0.2f, 6.3f, 0)));
    rig.Attach(s.head, MakeBox(Vec3(8.6f, 0.6f, 8.2f), BoxSkin(helmet)), Xform::Translation(Vec3(0, 5.2f, 0)));

    for (int hip : {s.hipL, s.hipR}) rig.Attach(hip, MakeCylinder(kThigh, 2.6f, 2.1f, 8, trousers));
    for (int knee : {s.kneeL, s.kneeR}) {
        // The shin mesh stops 2 short of kShin, at -9.5 below the knee; the boot, with its origin
        // at -11, covers the end.
        rig.Attach(knee, MakeCylinder(kShin - 2, 2.1f, 1.8f, 8, trousers));
        rig.Attach(knee, MakeBox(Vec3(6, 3, 3.6f), BoxSkin(boot)), Xform::Translation(Vec3(1.1f, -kShin + 0.5f, 0)));
    }
    for (int arm : {s.upperArmL, s.upperArmR}) rig.Attach(arm, MakeCylinder(kUpperArm, 1.9f, 1.6f, 8, sleeve));
    for (int arm : {s.foreArmL, s.foreArmR}) {
        rig.Attach(arm, MakeCylinder(kForeArm - 1.2f, 1.6f, 1.3f, 8, sleeve));
        rig.Attach(arm, MakeEllipsoid(Vec3(1.4f, 1.5f, 1.2f), 6, 4, hand), Xform::Translation(Vec3(0, -kForeArm + 0.6f, 0)));
    }
}

void BuildGun(SoldierRig& s, SkinAtlas& atlas)
{
    Rig& rig = s.rig;
    s.mount = rig.AddJoint(s.spine, Vec3(0, 12.5f, 3.5f));
    // The offset swings with the mount. At the aiming angle of 62 degrees, (3.5, -6.5) turns to
    // about (7.4, 0), which brings the rifle up to the mount's height and pushes it forward.
    s.gun = rig.AddJoint(s.mount, Vec3(3.5f, -6.5f, 0));
    // The hands are sent to these points, so they must follow the meshes below: the rear one sits
    // in the grip box at x = -0.6, the front one on the wooden fore-end between x = 5 and 9.5.
    s.gripRear = Vec3(-0.6f, -2.2f, 0);
    s.gripFront = Vec3(7, -0.9f, 0);

    const SkinRect metal = Plain(atlas, 64, 32, kSteel, 0.1f, 41);
    Shade(atlas.image, metal, 1.3f, 0.7f);
    const SkinRect dark = Plain(atlas, 32, 32, kSteel.Scaled(0.6f), 0.1f, 42);
    const SkinRect wood = Plain(atlas, 64, 32, kWood, 0.08f, 43);
    for (int i = 0; i < 5; i++) Stroke(atlas.image, wood, 0, 0.15f + 0.18f * i, 1, 0.2f + 0.18f * i, 0.02f, kWood.Scaled(0.75f));
    // The value 1 is the place of weapon.figure in the list BuildSoldier passes to AddFrame; the
    // body's Attach calls leave this argument out.
    const int g = 1;
    rig.Attach(s.gun, MakeBox(Vec3(8, 2.6f, 1.9f), BoxSkin(metal)), Xform::Translation(Vec3(1.2f, 0, 0)), g);
    // The cylinder's length must equal the distance between the segment's ends: 14 - 5 = 9 here,
    // and 9.5 - 5 = 4.5 for the fore-end.
    rig.Attach(s.gun, MakeCylinder(9, 0.55f, 0.55f, 8, dark), AlongSegment(Vec3(5, 0.5f, 0), Vec3(14, 0.5f, 0), Vec3(0, 1, 0)), g);
    rig.Attach(s.gun, MakeCylinder(4.5f, 1.0f, 1.0f, 8, wood), AlongSegment(Vec3(5, -0.5f, 0), Vec3(9.5f, -0.5f, 0), Vec3(0, 1, 0)), g);
    rig.Attach(s.gun, MakeBox(Vec3(5.5f, 2.3f, 1.5f), BoxSkin(wood)), Xform::At(Vec3(-5, -0.8f, 0), Vec3(0, 0, 8)), g);
    rig.Attach(s.gun, MakeBox(Vec3(1.4f, 3.2f, 1.3f), BoxSkin(wood)), Xform::At(Vec3(-0.6f, -2, 0), Vec3(0, 0, 15)), g);
    rig.Attach(s.gun, MakeBox(Vec3(1.6f, 3.6f, 1.1f), BoxSkin(dark)), Xform::At(Vec3(2.8f, -2.6f, 0), Vec3(0, 0, -10)), g);
    rig.Attach(s.gun, MakeBox(Vec3(2.5f, 0.9f, 0.6f), BoxSkin(dark)), Xform::Translation(Vec3(1, 1.7f, 0)), g);
}

// Joint angles of one key frame, in degrees (see Xform::Euler); `lean` tips the whole body.
struct SoldierPose
{
    Vec3 body, spine, head;
    float hipL = 0, hipR = 0, kneeL = 0, kneeR = 0;
    // The gun angle is measured against the chest, not against the mount.
    float mount = 0, gun = 0;
    // Positive values move either leg outward; Solve flips the sign for the right one.
    float spreadL = 0, spreadR = 0;
};

std::vector<Xform> Solve(const SoldierRig& s, const SoldierPose& p)
{
    Pose pose = s.rig.RestPose();
    pose.angles[s.pelvis] = p.body;
    pose.angles[s.spine] = p.spine;
    pose.angles[s.head] = p.head;
    pose.angles[s.hipL] = Vec3(p.spreadL, 0, p.hipL);
    pose.angles[s.hipR] = Vec3(-p.spreadR, 0, p.hipR);
    pose.angles[s.kneeL] = Vec3(0, 0, p.kneeL);
    pose.angles[s.kneeR] = Vec3(0, 0, p.kneeR);
    pose.angles[s.mount] = Vec3(0, 0, p.mount);
    // The gun joint inherits the mount's turn, so that turn is taken off again. When aiming, 0 -
    // 62 = -62 cancels the lift and leaves the barrel in line with the chest.
    pose.angles[s.gun] = Vec3(0, 0, p.gun - p.mount);
    std::vector<Xform> world = s.rig.Solve(pose);

    // These are references into world, so the vector must not be resized while they are in use.
    // The reaches below write only to the arm entries.
    const Xform& chest = world[s.spine];
    const Xform& gun = world[s.gun];
    // Each arm's direction is built in the chest's frame so that it turns with the torso. The
    // right one comes to (-0.8, -1, 1) and the left to (-0.3, -1, -1): down, back and out to its
    // own side.
    const Vec3 down = chest.Rotate(Vec3(-0.3f, -1, 0));
    ReachWithLimb(chest.Apply(s.shoulderR), gun.Apply(s.gripRear), kUpperArm, kForeArm,
                  down + chest.Rotate(Vec3(-0.5f, 0, 1)), world[s.upperArmR], world[s.foreArmR]);
    ReachWithLimb(chest.Apply(s.shoulderL), gun.Apply(s.gripFront), kUpperArm, kForeArm,
                  down + chest.Rotate(Vec3(0, 0, -1)), world[s.upperArmL], world[s.foreArmL]);
    return world;
}

std::vector<SoldierPose> KeyPoses()
{
    // The order is fixed by kFrameNames: 1 + 7 + 4 + 1 + 3 + 5 = 21 entries.
    std::vector<SoldierPose> poses;
    SoldierPose stand;
    stand.mount = 15;
    stand.gun = -4;
    stand.spreadL = stand.spreadR = 3;
    poses.push_back(stand); // 0 standing

    for (int k = 0; k < 7; k++) { // 1..7 running, one stride cycle
        // Dividing by 7 leaves out the full turn, which would repeat run1, so run7 leads straight
        // back into run1.
        const float phase = 2 * kPi * k / 7;
        SoldierPose run = stand;
        run.spine = Vec3(0, 6 * std::sin(phase), -12);
        run.head = Vec3(0, 0, 8);
        run.hipL = 38 * std::sin(phase);
        run.hipR = -38 * std::sin(phase);
        // The max lets a knee fold beyond -10 only during half of the cycle, while its leg swings
        // through. At k = 4 the left hip is at about -16 and the left knee at about -62.
        run.kneeL = -10 - 60 * std::max(0.0f, -std::sin(phase + 0.6f));
        run.kneeR = -10 - 60 * std::max(0.0f, std::sin(phase + 0.6f));
        // Doubling the phase bobs the rifle twice per stride, once for each step.
        run.mount = 20 + 4 * std::cos(2 * phase);
        run.gun = -8;
        poses.push_back(run);
    }

    SoldierPose aim = stand; // 8..12 firing; the shot leaves at the recoil of frame 12
    aim.mount = 62;
    aim.gun = 0;
    aim.spine = Vec3(0, 0, -4);
    aim.head = Vec3(0, 0, -4);
    aim.hipL = 8;
    aim.hipR = -8;
    for (int k = 0; k < 4; k++) {
        SoldierPose p = aim;
        p.gun = 0.5f * k;
        poses.push_back(p);
    }
    SoldierPose recoil = aim;
    // With the spine included, the barrel jumps from 1.5 - 4 = -2.5 degrees in aim4 to 16 + 8 = 24
    // here.
    recoil.mount = 70;
    recoil.gun = 16;
    recoil.spine = Vec3(0, 0, 8);
    recoil.head = Vec3(0, 0, 10);
    poses.push_back(recoil);

    // Each term shrinks with t, and t = 0 would give the standing pose exactly. The mount goes
    // from -10 at t = 1 to 8.75 at t = 0.25, on its way to 15.
    for (float t : {1.0f, 0.6f, 0.25f}) { // 13..15 pain, easing back toward standing
        SoldierPose pain = stand;
        pain.spine = Vec3(8 * t, 0, 18 * t);
        pain.head = Vec3(12 * t, 0, 25 * t);
        pain.mount = 15 - 25 * t;
        pain.gun = -4 - 30 * t;
        pain.kneeL = pain.kneeR = -12 * t;
        pain.hipL = pain.hipR = 6 * t;
        poses.push_back(pain);
    }

    // 16..20 dying: struck, knees give, falls back and lies on the floor.
    const float bodyTilt[5] = {8, 25, 55, 82, 90};
    const float kneeBend[5] = {-15, -70, -55, -20, -5};
    const float hipBend[5] = {8, 55, 50, 25, 8};
    for (int k = 0; k < 5; k++) {
        SoldierPose die = stand;
        die.body = Vec3(0, 0, bodyTilt[k]);
        die.spine = Vec3(0, 0, k == 0 ? 14 : 5);
        die.head = Vec3(8, 0, k < 4 ? 20 : -10);
        die.hipL = hipBend[k];
        // The right leg bends less than the left, so the fall does not look mirrored.
        die.hipR = hipBend[k] * 0.8f;
        die.kneeL = kneeBend[k];
        die.kneeR = kneeBend[k] * 0.7f;
        die.spreadL = 3 + 3 * k;
        die.spreadR = 3 + 2 * k;
        die.mount = 15 + 10 * k;
        // This drops from 20 to -80. With the body at 90 and the spine at 5, the last frame leaves
        // the rifle only 15 degrees off level.
        die.gun = 20 - 25 * k;
        poses.push_back(die);
    }
    return poses;
}

// BuildSoldier reads this by pose index, so a pose added to KeyPoses needs its name at the same
// position.
const char* kFrameNames[21] = {"stand",  "run1",  "run2",  "run3",  "run4",  "run5",  "run6",
                               "run7",   "aim1",  "aim2",  "aim3",  "aim4",  "fire",  "pain1",
                               "pain2",  "pain3", "death1", "death2", "death3", "death4", "death5"};

} // namespace

void BuildSoldier(SkinnedFigure& body, SkinnedFigure& weapon)
{
    SkinAtlas bodySkin(kSkinSize, kSkinSize, kOliveDark);
    SkinAtlas gunSkin(128, 128, kSteel);
    SoldierRig s;
    BuildBody(s, bodySkin);
    BuildGun(s, gunSkin);
    const std::vector<SoldierPose> poses = KeyPoses();
    for (size_t f = 0; f < poses.size(); f++)
        AddFrame(s.rig, kFrameNames[f], Solve(s, poses[f]), {&body.figure, &weapon.figure}, true);
    // The pictures are copied only after both build steps, when all painting is done.
    body.skin = bodySkin.image;
    weapon.skin = gunSkin.image;
}
