// The twitcher: a corpse impaled on a stake, about 70 units tall (about 210 in the world at
// scale 3), standing on the floor. Frame 0 hangs still; frames 1 to 3 loop as a twitch.
#include "MdlFigures.h"
#include "MdlSkins.h"

namespace {

// Builds one figure with one skin: a stake as the root joint, a torso fixed to it, and head and
// limbs hanging from the torso. BuildTwitcher first has Build paint the atlas and attach the
// meshes, then solves PoseFor for each of the four frames and adds the results in order. The limbs
// are posed by joint angles alone, so tilting the torso carries all of them along.
constexpr float kStake = 70;
const Rgb kFlesh{168, 150, 124}, kRag{78, 70, 62}, kBlood{120, 8, 6}, kWood{104, 74, 46};

struct TwitcherRig
{
    Rig rig;
    int stake, torso, head, shoulderL, shoulderR, elbowL, elbowR, hipL, hipR, kneeL, kneeR;
};

SkinRect Flesh(SkinAtlas& atlas, int w, int h, const Rgb& colour, uint32_t seed)
{
    const SkinRect r = atlas.Take(w, h);
    // Blood goes on before the darker blotches of the base colour, so those can cover some of it.
    // The seed offsets keep the two layers from sharing a seed.
    Fill(atlas.image, r, colour, 0.2f, seed);
    Blotches(atlas.image, r, 5, 0.1f, kBlood, seed + 3);
    Blotches(atlas.image, r, 4, 0.12f, colour.Scaled(0.7f), seed + 5);
    return r;
}

SkinRect DeadFace(SkinAtlas& atlas)
{
    const SkinRect r = Flesh(atlas, 64, 32, kFlesh, 11);
    for (float side : {-1.0f, 1.0f}) {
        Spot(atlas.image, r, 0.5f + side * 0.07f, 0.48f, 0.04f, 0.08f, Rgb{30, 10, 10});
        // The trail starts at v = 0.55, just inside the socket, which reaches down to 0.48 + 0.08
        // = 0.56, so no gap shows between them.
        Stroke(atlas.image, r, 0.5f + side * 0.07f, 0.55f, 0.5f + side * 0.08f, 0.9f, 0.015f, kBlood);
    }
    Spot(atlas.image, r, 0.5f, 0.75f, 0.05f, 0.08f, Rgb{40, 6, 6});
    return r;
}

void Build(TwitcherRig& s, SkinAtlas& atlas)
{
    Rig& rig = s.rig;
    s.stake = rig.AddJoint(-1, Vec3());
    // The torso's height sets everything that hangs from it: knees rest at 40 - 11 = 29 and feet
    // at about 18.5, well clear of the stake's base.
    s.torso = rig.AddJoint(s.stake, Vec3(0, 40, 0));
    s.head = rig.AddJoint(s.torso, Vec3(0.5f, 17, 0));
    s.shoulderL = rig.AddJoint(s.torso, Vec3(0, 15, -6));
    s.shoulderR = rig.AddJoint(s.torso, Vec3(0, 15, 6));
    s.elbowL = rig.AddJoint(s.shoulderL, Vec3(0, -9, 0));
    s.elbowR = rig.AddJoint(s.shoulderR, Vec3(0, -9, 0));
    s.hipL = rig.AddJoint(s.torso, Vec3(0, 0, -3));
    s.hipR = rig.AddJoint(s.torso, Vec3(0, 0, 3));
    s.kneeL = rig.AddJoint(s.hipL, Vec3(0, -11, 0));
    s.kneeR = rig.AddJoint(s.hipR, Vec3(0, -11, 0));

    const SkinRect wood = atlas.Take(32, 128);
    Fill(atlas.image, wood, kWood, 0.15f, 1);
    for (int i = 0; i < 4; i++) Stroke(atlas.image, wood, 0.1f + 0.25f * i, 0, 0.15f + 0.25f * i, 1, 0.06f, kWood.Scaled(0.7f));
    // Painted after the streaks, so it hides them in the upper 45% of the rectangle; the blotches
    // then break up its flat colour.
    Patch(atlas.image, wood, 0, 0, 1, 0.45f, kBlood.Scaled(1.2f));
    Blotches(atlas.image, wood, 6, 0.15f, kBlood, 2);
    const SkinRect skin = Flesh(atlas, 64, 64, kFlesh, 3);
    const SkinRect rag = Flesh(atlas, 64, 64, kRag, 4);
    const SkinRect face = DeadFace(atlas);
    const SkinRect hair = Flesh(atlas, 32, 32, Rgb{50, 40, 32}, 5);

    // Cylinders extend downward from their origin, so this one runs from 66 to 0. The tip fills 70
    // to 66, and its lower radius of 1.3 equals the shaft's upper one, which makes the joint
    // flush.
    rig.Attach(s.stake, MakeCylinder(kStake - 4, 1.3f, 1.8f, 8, wood), Xform::Translation(Vec3(0, kStake - 4, 0)));
    const SkinRect tip = Flesh(atlas, 16, 16, kWood.Scaled(1.2f), 6);
    rig.Attach(s.stake, MakeCylinder(4, 0.01f, 1.3f, 8, tip, false), Xform::Translation(Vec3(0, kStake, 0)));
    rig.Attach(s.torso, MakeBox(Vec3(5, 7, 8.5f), BoxSkin(rag)), Xform::Translation(Vec3(0, 3, 0)));
    rig.Attach(s.torso, MakeBox(Vec3(5.5f, 9, 11), BoxSkin(skin)), Xform::Translation(Vec3(0, 11, 0)));
    rig.Attach(s.head, MakeEllipsoid(Vec3(3.4f, 4, 3.2f), 10, 6, face), Xform::Translation(Vec3(0.4f, 3.5f, 0)));
    rig.Attach(s.head, MakeEllipsoid(Vec3(3.4f, 2.2f, 3.3f), 10, 4, hair), Xform::Translation(Vec3(-0.4f, 5.8f, 0)));
    // The length 9 repeats the shoulder-to-elbow offset above, as 11 does for hip to knee; change
    // them in pairs or the limbs come apart.
    for (int shoulder : {s.shoulderL, s.shoulderR}) rig.Attach(shoulder, MakeCylinder(9, 1.6f, 1.3f, 6, skin));
    for (int elbow : {s.elbowL, s.elbowR}) {
        rig.Attach(elbow, MakeCylinder(8, 1.3f, 1.0f, 6, skin));
        rig.Attach(elbow, MakeEllipsoid(Vec3(1.2f, 1.6f, 1), 6, 4, skin), Xform::Translation(Vec3(0, -8.5f, 0)));
    }
    for (int hip : {s.hipL, s.hipR}) rig.Attach(hip, MakeCylinder(11, 2.2f, 1.7f, 6, rag));
    for (int knee : {s.kneeL, s.kneeR}) {
        rig.Attach(knee, MakeCylinder(10, 1.7f, 1.3f, 6, rag));
        rig.Attach(knee, MakeBox(Vec3(4, 1.6f, 2.4f), BoxSkin(skin)), Xform::Translation(Vec3(1, -10.5f, 0)));
    }
}

// The corpse sags forward and to one side; each twitch frame jerks a few limbs.
Pose PoseFor(const TwitcherRig& s, int frame)
{
    Pose pose = s.rig.RestPose();
    // The row is the frame, 0 to 3, and the zero row leaves the plain sag. Columns 0 and 1 drive
    // the left and right arm, 2 and 3 the legs, 4 the head and 5 the torso. In frame 1 the left
    // shoulder swings to 15 + 14 = 29 degrees.
    const float jerk[4][6] = {{0, 0, 0, 0, 0, 0}, {14, -8, 10, 0, 6, -10}, {-6, 16, -4, 12, -8, 4}, {4, 4, 18, -10, 2, 12}};
    const float* j = jerk[frame];
    pose.angles[s.torso] = Vec3(6 + j[5] * 0.3f, 0, -8);
    pose.angles[s.head] = Vec3(30 + j[4], 0, -12 + j[2] * 0.5f);
    pose.angles[s.shoulderL] = Vec3(25, 0, 15 + j[0]);
    pose.angles[s.shoulderR] = Vec3(-35 - j[1], 0, 5 + j[1] * 0.5f);
    pose.angles[s.elbowL] = Vec3(0, 0, 25 + j[0]);
    pose.angles[s.elbowR] = Vec3(0, 0, 15 + j[1]);
    pose.angles[s.hipL] = Vec3(8, 0, 10 + j[2]);
    pose.angles[s.hipR] = Vec3(-6, 0, 25 + j[3]);
    // The knees take the opposite hip's value, so one jerk reaches both legs. In frame 2 the 12
    // moves the right hip to 37 and the left knee to -32.
    pose.angles[s.kneeL] = Vec3(0, 0, -20 - j[3]);
    pose.angles[s.kneeR] = Vec3(0, 0, -45 + j[2]);
    return pose;
}

} // namespace

SkinnedFigure BuildTwitcher()
{
    SkinAtlas atlas(256, 256, kRag);
    TwitcherRig s;
    Build(s, atlas);
    SkinnedFigure twitcher;
    const char* names[4] = {"hang", "twitch1", "twitch2", "twitch3"};
    // The index f picks both the name and the row of jerk, so a new frame needs an entry in each.
    for (int f = 0; f < 4; f++) AddFrame(s.rig, names[f], s.rig.Solve(PoseFor(s, f)), {&twitcher.figure}, true);
    twitcher.skin = atlas.image;
    return twitcher;
}
