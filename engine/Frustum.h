// What the camera sees: the six planes of the view volume, taken from the OpenGL projection and
// model-view matrices in effect, so that a scene can skip the GL calls of models outside it.
// Skipping is conservative: a model is skipped only when a sphere well beyond its box lies
// wholly outside one plane, so every pixel comes out as if everything were drawn.
#pragma once
#include "Model.h"

class CFrustum
{
public:
    // The switch between culling and drawing everything. Tests flip it to compare pictures.
    static bool cullingEnabled;

    // The view volume of the current matrices, in the model-view's coordinates.
    static CFrustum FromGL();
    // Whether any part of the sphere may be on screen.
    bool Sees(const CVector& centre, float radius) const;
    // Whether `m` may be on screen: the sphere of its box (or hit box), widened for the animated models whose box
    // the coming draw recomputes. Always true while culling is off.
    bool Sees(const CModel& m) const;

private:
    double plane[6][4] = {};  // a x + b y + c z + d >= 0 inside, (a, b, c) of unit length
};
