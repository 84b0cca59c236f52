// The game's models as built by the generator: animated figures (written as MD2) and static
// props (written as OBJ), each with its painted skin. Engine axes: y up, facing +x.
#pragma once
#include "Image.h"
#include "MdlSkeleton.h"
#include <vector>

struct SkinnedFigure
{
    Figure figure;
    Image skin;
};

struct Prop
{
    Mesh mesh;
    Image skin;
};

// The soldier and its gun come from one rig, so the gun stays in the hands on every frame.
void BuildSoldier(SkinnedFigure& body, SkinnedFigure& weapon);
SkinnedFigure BuildImp();
SkinnedFigure BuildImpBall();
SkinnedFigure BuildTwitcher();

Prop BuildShotgun();
Prop BuildShellBox();
Prop BuildPistolAmmo();
Prop BuildMedikit();
Prop BuildSawBlade();
Prop BuildHeadPole();
// One key mesh for the three keys; the skins differ in colour only.
Mesh BuildKeyMesh();
Image PaintKeySkin(const struct Rgb& metal);

