// The imp: a hunched, horned creature with long clawed arms and spines down its back, about
// 62 units tall (about 136 in the world at scale 2.2).
#include "MdlFigures.h"
#include "MdlSkins.h"
#include <cmath>

namespace {

// Limb lengths serve both as joint offsets and as mesh lengths in Build, so a change here keeps
// the two in step.
constexpr float kThigh = 12, kShin = 13;
constexpr float kUpperArm = 13, kForeArm = 12;

const Rgb kHide{132, 74, 44}, kHideDark{84, 42, 26}, kBelly{176, 124, 84};
const Rgb kHorn{222, 206, 170}, kClaw{236, 226, 200}, kEye{255, 214, 40};

// The integers are joint indices returned by AddJoint. They have no value until Build has run, so
// Solve must come after it.
struct ImpRig
{
    Rig rig;
    int pelvis, spine, neck, jaw, hipL, hipR, kneeL, kneeR, ankleL, ankleR, shoulderL, shoulderR, elbowL, elbowR;
};

SkinRect Hide(SkinAtlas& atlas, int w, int h, const Rgb& colour, uint32_t seed)
{
    const SkinRect r = atlas.Take(w, h);
    Fill(atlas.image, r, colour, 0.18f, seed);
    Blotches(atlas.image, r, 10, 0.08f, colour.Scaled(0.72f), seed + 7);
    return r;
}

SkinRect Bone(SkinAtlas& atlas, const Rgb& colour, uint32_t seed)
{
    const SkinRect r = atlas.Take(24, 24);
    Fill(atlas.image, r, colour, 0.1f, seed);
    Shade(atlas.image, r, 0.7f, 1.15f);
    return r;
}

// Head sphere skin: glowing eyes under a heavy brow, at the front (u = 0.5).
SkinRect Head(SkinAtlas& atlas)
{
    const SkinRect r = Hide(atlas, 96, 48, kHide, 21);
    Image& img = atlas.image;
    for (float side : {-1.0f, 1.0f}) {
        // The order matters: the dark socket goes first, then the smaller eye on top leaves a dark
        // rim, and the brow stroke covers last. The eyes sit at u = 0.425 and 0.575.
        Spot(img, r, 0.5f + side * 0.075f, 0.47f, 0.045f, 0.07f, Rgb{40, 10, 0});
        Spot(img, r, 0.5f + side * 0.075f, 0.48f, 0.032f, 0.05f, kEye);
        Stroke(img, r, 0.5f + side * 0.03f, 0.36f, 0.5f + side * 0.13f, 0.40f, 0.03f, kHideDark.Scaled(0.6f));
    }
    Spot(img, r, 0.5f, 0.62f, 0.025f, 0.03f, kHideDark.Scaled(0.5f));
    Shade(img, r, 1.1f, 0.85f);
    return r;
}

SkinRect Jaw(SkinAtlas& atlas)
{
    const SkinRect r = Hide(atlas, 48, 24, kHideDark, 22);
    for (int i = 0; i < 6; i++) {
        const float u = 0.12f + 0.15f * i;
        Stroke(atlas.image, r, u, 0.0f, u + 0.04f, 0.35f, 0.05f, kClaw);
    }
    return r;
}

Mesh Claw(float length, const SkinRect& rect) { return MakeCylinder(length, 0.55f, 0, 6, rect); }

void Build(ImpRig& s, SkinAtlas& atlas)
{
    Rig& rig = s.rig;
    // Parents are added before their children because a child needs the parent's index. Offsets
    // are measured from the parent joint, so moving the pelvis or spine carries everything
    // attached further along.
    s.pelvis = rig.AddJoint(-1, Vec3(0, 24, 0));
    s.spine = rig.AddJoint(s.pelvis, Vec3(0, 1, 0));
    s.neck = rig.AddJoint(s.spine, Vec3(1.5f, 25, 0));
    s.jaw = rig.AddJoint(s.neck, Vec3(3, 0.5f, 0));
    s.hipL = rig.AddJoint(s.pelvis, Vec3(0, -1, -4.5f));
    s.hipR = rig.AddJoint(s.pelvis, Vec3(0, -1, 4.5f));
    s.kneeL = rig.AddJoint(s.hipL, Vec3(0, -kThigh, 0));
    s.kneeR = rig.AddJoint(s.hipR, Vec3(0, -kThigh, 0));
    s.ankleL = rig.AddJoint(s.kneeL, Vec3(0, -kShin, 0));
    s.ankleR = rig.AddJoint(s.kneeR, Vec3(0, -kShin, 0));
    s.shoulderL = rig.AddJoint(s.spine, Vec3(1, 21, -10));
    s.shoulderR = rig.AddJoint(s.spine, Vec3(1, 21, 10));
    s.elbowL = rig.AddJoint(s.shoulderL, Vec3(0, -kUpperArm, 0));
    s.elbowR = rig.AddJoint(s.shoulderR, Vec3(0, -kUpperArm, 0));

    // The skin rectangles are taken and painted first because each mesh below is built with the
    // rectangle it maps to. Several meshes share one rectangle, so repainting `dark`, for example,
    // changes pelvis, feet, hands, jaw and horn roots together.
    const SkinRect hide = Hide(atlas, 96, 64, kHide, 1);
    const SkinRect belly = Hide(atlas, 64, 64, kBelly, 2);
    Stroke(atlas.image, belly, 0.5f, 0.05f, 0.5f, 0.95f, 0.04f, kBelly.Scaled(0.7f));
    for (int i = 0; i < 4; i++) Stroke(atlas.image, belly, 0.3f, 0.25f + 0.18f * i, 0.7f, 0.25f + 0.18f * i, 0.03f, kBelly.Scaled(0.7f));
    const SkinRect limb = Hide(atlas, 64, 48, kHide.Scaled(0.9f), 3);
    const SkinRect dark = Hide(atlas, 48, 48, kHideDark, 4);
    const SkinRect head = Head(atlas);
    const SkinRect jaw = Jaw(atlas);
    const SkinRect horn = Bone(atlas, kHorn, 5);
    const SkinRect claw = Bone(atlas, kClaw, 6);

    rig.Attach(s.pelvis, MakeEllipsoid(Vec3(6, 5, 8), 10, 6, dark), Xform::Translation(Vec3(0, 0.5f, 0)));
    rig.Attach(s.spine, MakeEllipsoid(Vec3(6.5f, 8, 7.5f), 10, 6, belly), Xform::Translation(Vec3(1, 7, 0)));
    rig.Attach(s.spine, MakeEllipsoid(Vec3(8.5f, 9, 11), 12, 8, hide), Xform::Translation(Vec3(0, 17, 0)));
    rig.Attach(s.spine, MakeEllipsoid(Vec3(5.5f, 6, 8), 10, 6, belly), Xform::Translation(Vec3(4.5f, 15, 0)));
    for (int i = 0; i < 5; i++) {
        // Spines stand at heights 7 to 23.8 and alternate between lengths 3.2 and 3.7. The third
        // and fourth start 2.5 further back because the rounded upper back bulges most there;
        // otherwise they would sink into it. The -125 swing turns a hanging cylinder to point back
        // and upward.
        const float y = 7 + 4.2f * i;
        rig.Attach(s.spine, MakeCylinder(3.2f + 0.5f * (i % 2), 1.4f, 0, 6, horn),
                   Xform::At(Vec3(-5.5f - (i == 2 || i == 3 ? 2.5f : 0), y, 0), Vec3(0, 0, -125)));
    }
    rig.Attach(s.neck, MakeEllipsoid(Vec3(6, 5.5f, 5.5f), 12, 8, head), Xform::Translation(Vec3(2.5f, 3, 0)));
    rig.Attach(s.jaw, MakeBox(Vec3(5, 2.2f, 7), BoxSkin(dark).Front(jaw)), Xform::At(Vec3(2.5f, -0.8f, 0), Vec3(0, 0, -10)));
    for (float side : {-1.0f, 1.0f}) {
        // Horns sweep up, out and back from the brow.
        rig.Attach(s.neck, MakeCylinder(9, 1.7f, 0, 8, horn), Xform::At(Vec3(2.5f, 6.5f, side * 3.5f), Vec3(-side * 150, 0, -35)));
        rig.Attach(s.neck, MakeEllipsoid(Vec3(2, 1.6f, 1.6f), 6, 4, dark), Xform::Translation(Vec3(2.5f, 7, side * 3.5f)));
    }

    for (int hip : {s.hipL, s.hipR}) rig.Attach(hip, MakeCylinder(kThigh, 3.4f, 2.4f, 8, limb));
    // The shin stops one unit short of the ankle, where the foot takes over; the forearm does the
    // same at the hand.
    for (int knee : {s.kneeL, s.kneeR}) rig.Attach(knee, MakeCylinder(kShin - 1, 2.4f, 1.6f, 8, limb));
    for (int ankle : {s.ankleL, s.ankleR}) {
        rig.Attach(ankle, MakeBox(Vec3(5.5f, 2, 4.5f), BoxSkin(dark)), Xform::Translation(Vec3(1.8f, 0.4f, 0)));
        for (float z : {-1.5f, 0.0f, 1.5f})
            rig.Attach(ankle, Claw(2.5f, claw), Xform::At(Vec3(4.2f, 0.4f, z), Vec3(0, 0, 80)));
    }
    for (int shoulder : {s.shoulderL, s.shoulderR}) {
        rig.Attach(shoulder, MakeEllipsoid(Vec3(3.8f, 3.8f, 3.8f), 8, 6, hide));
        rig.Attach(shoulder, MakeCylinder(kUpperArm, 2.8f, 2.0f, 8, limb));
    }
    for (int elbow : {s.elbowL, s.elbowR}) {
        rig.Attach(elbow, MakeCylinder(kForeArm - 1, 2.0f, 1.6f, 8, limb));
        rig.Attach(elbow, MakeEllipsoid(Vec3(2.2f, 1.8f, 2.4f), 6, 4, dark), Xform::Translation(Vec3(0, -kForeArm, 0)));
        for (float z : {-1.4f, 0.0f, 1.4f})
            rig.Attach(elbow, Claw(5, claw), Xform::At(Vec3(0.8f, -kForeArm - 1, z), Vec3(z * 8, 0, 20)));
    }
}

// Joint angles of one imp key frame (see Xform::Euler). Arms: swing forward (z) and lift
// sideways away from the body (out); legs: thigh swing and knee bend.
struct ImpPose
{
    // Angles are relative to the hunched stance that Solve adds, so a zero pose already leans
    // forward.
    Vec3 body, spine, neck;
    float jaw = 0;
    // The default legs are bent but balanced: the thigh goes 25 forward and the knee -50 puts the
    // shin 25 back, which leaves the ankle almost under the hip.
    float hipL = 25, hipR = 25, kneeL = -50, kneeR = -50;
    float armL = 10, armR = 10, outL = 14, outR = 14, elbowL = 30, elbowR = 30;
    Vec3 turn; // whole-body turn (y) added to the spine
};

// Turns the readable pose values into joint angles: it starts from the rest pose, adds the fixed
// hunch (spine -35, neck +30) and mirrors the sideways angles between left and right. Of `turn`,
// only y is used.
std::vector<Xform> Solve(const ImpRig& s, const ImpPose& p)
{
    Pose pose = s.rig.RestPose();
    pose.angles[s.pelvis] = p.body;
    pose.angles[s.spine] = Vec3(p.spine.x, p.spine.y + p.turn.y, p.spine.z - 35);
    pose.angles[s.neck] = Vec3(p.neck.x, p.neck.y, p.neck.z + 30);
    // Negated so that a positive jaw value swings the front of the jaw down, opening the mouth.
    pose.angles[s.jaw] = Vec3(0, 0, -p.jaw);
    pose.angles[s.hipL] = Vec3(4, 0, p.hipL);
    pose.angles[s.hipR] = Vec3(-4, 0, p.hipR);
    pose.angles[s.kneeL] = Vec3(0, 0, p.kneeL);
    pose.angles[s.kneeR] = Vec3(0, 0, p.kneeR);
    // Feet stay level with the ground whatever the legs do.
    pose.angles[s.ankleL] = Vec3(0, 0, -(p.body.z + p.hipL + p.kneeL));
    pose.angles[s.ankleR] = Vec3(0, 0, -(p.body.z + p.hipR + p.kneeR));
    // The spine leans forward, so the arms compensate to hang down in front.
    pose.angles[s.shoulderL] = Vec3(p.outL, 0, p.armL + 35);
    pose.angles[s.shoulderR] = Vec3(-p.outR, 0, p.armR + 35);
    pose.angles[s.elbowL] = Vec3(0, 0, p.elbowL);
    pose.angles[s.elbowR] = Vec3(0, 0, p.elbowR);
    return s.rig.Solve(pose);
}

// Builds the key frames in the order of kFrameNames: 2 standing, 4 running, 5 attacking, 3 in pain
// and 7 dying make 21. A pose added or moved here needs the same change in the names.
std::vector<ImpPose> KeyPoses()
{
    std::vector<ImpPose> poses;
    for (float breath : {0.0f, 1.0f}) { // 0..1 standing, breathing
        ImpPose stand;
        stand.spine = Vec3(0, 0, 3 * breath);
        stand.neck = Vec3(0, 0, -2 * breath);
        stand.jaw = 6 * breath;
        stand.outL = stand.outR = 14 + 4 * breath;
        poses.push_back(stand);
    }
    for (int k = 0; k < 4; k++) { // 2..5 running, one stride cycle
        // Frames k and k + 2 are half a stride apart and swap left and right. The 0.4 offset keeps
        // the sine away from zero; without it frames 0 and 2 would have the same hip angles.
        const float phase = 2 * kPi * k / 4 + 0.4f;
        ImpPose run;
        run.spine = Vec3(0, 8 * std::sin(phase), -12);
        run.neck = Vec3(0, 0, 10);
        run.hipL = 25 + 40 * std::sin(phase);
        run.hipR = 25 - 40 * std::sin(phase);
        // The knee bends beyond -40 during half of the cycle, down to -80 at its peak, and the
        // opposite sign for the right knee makes the legs take turns.
        run.kneeL = -40 - 40 * std::max(0.0f, -std::sin(phase + 0.5f));
        run.kneeR = -40 - 40 * std::max(0.0f, std::sin(phase + 0.5f));
        // Each arm swings against the leg on its own side, hence the signs opposite to those of
        // the hips.
        run.armL = 10 - 45 * std::sin(phase);
        run.armR = 10 + 45 * std::sin(phase);
        run.jaw = 10;
        poses.push_back(run);
    }
    // 6..10 striking or throwing: the right arm winds up high behind and lashes forward;
    // the blow lands and the fireball leaves at 10, arm outstretched, claws forward.
    const float armR[5] = {150, 185, 140, 100, 75};
    const float elbowR[5] = {70, 90, 40, 15, 5};
    const float twist[5] = {-20, -30, -5, 15, 25};
    const float lean[5] = {8, 12, -5, -15, -20};
    for (int k = 0; k < 5; k++) {
        ImpPose strike;
        strike.turn = Vec3(0, twist[k], 0);
        strike.spine = Vec3(0, 0, lean[k]);
        strike.armR = armR[k];
        strike.elbowR = elbowR[k];
        strike.outR = 25;
        strike.armL = 40 - 15 * k;
        strike.hipL = 45;
        strike.kneeL = -55;
        strike.hipR = 10;
        strike.jaw = 8 + 5 * k;
        poses.push_back(strike);
    }
    // Here t scales the whole recoil, so the last frame is already near the standing pose: the
    // spine goes 28, 19.6, 8.4.
    for (float t : {1.0f, 0.7f, 0.3f}) { // 11..13 pain: thrown back, arms flung up
        ImpPose pain;
        pain.spine = Vec3(0, 0, 28 * t);
        pain.neck = Vec3(12 * t, 0, 25 * t);
        pain.armL = pain.armR = 10 + 70 * t;
        pain.outL = pain.outR = 14 + 30 * t;
        pain.jaw = 25 * t;
        poses.push_back(pain);
    }
    // 14..20 dying: reels back, drops to its knees and pitches forward onto its face.
    const float bodyTilt[7] = {10, 0, -10, -30, -55, -80, -90};
    const float kneeBend[7] = {-40, -80, -110, -110, -80, -30, -10};
    const float hipBend[7] = {20, 60, 90, 80, 50, 15, 0};
    const float arms[7] = {70, 40, 20, 80, 130, 150, 160};
    for (int k = 0; k < 7; k++) {
        ImpPose die;
        die.body = Vec3(0, 0, bodyTilt[k]);
        die.spine = Vec3(0, 0, k == 0 ? 25 : 10);
        die.neck = Vec3(k * 4.0f, 0, k < 2 ? 20 : -5);
        die.hipL = die.hipR = hipBend[k];
        die.kneeL = die.kneeR = kneeBend[k];
        die.armL = arms[k];
        die.armR = arms[k] * 0.9f;
        die.outL = die.outR = 20 + 4 * k;
        die.elbowL = die.elbowR = 20;
        die.jaw = k < 6 ? 20 : 30;
        poses.push_back(die);
    }
    return poses;
}

const char* kFrameNames[21] = {"stand1", "stand2", "run1",   "run2",   "run3",   "run4",   "attack1",
                               "attack2", "attack3", "attack4", "attack5", "pain1", "pain2", "pain3",
                               "death1", "death2", "death3", "death4", "death5", "death6", "death7"};

} // namespace

SkinnedFigure BuildImp()
{
    SkinAtlas atlas(256, 256, kHideDark);
    ImpRig s;
    Build(s, atlas);
    SkinnedFigure imp;
    const std::vector<ImpPose> poses = KeyPoses();
    // The pose index also picks the name, so the two lists must stay equally long. Frames go into
    // one figure, and Solve needs the joints that Build added above.
    for (size_t f = 0; f < poses.size(); f++) AddFrame(s.rig, kFrameNames[f], Solve(s, poses[f]), {&imp.figure}, true);
    imp.skin = atlas.image;
    return imp;
}
