// What a stick's position means: a round dead zone around its middle, in which it counts as let go
// whatever the direction, and a response curve over the rest of its throw, so that a light push
// gives a small output for fine control and a full push the whole of it.
#pragma once

// The largest dead zone, as a percentage of the throw: the stick keeps a part that responds.
constexpr int STICK_MAX_DEAD_ZONE = 90;
// The curve is the output's exponent in hundredths: 100 straight, 200 squared, at most 300.
constexpr int STICK_LINEAR_CURVE = 100;
constexpr int STICK_MAX_CURVE = 300;

struct StickOutput
{
    // The direction, a unit vector (zero while the stick is in its dead zone).
    float x = 0;
    float y = 0;
    // How far it is pushed past the dead zone, through the curve: 0 to 1.
    float push = 0;

    bool Pushed() const { return push > 0; }
};

// The stick at (x, y) (each -1 to 1) with a dead zone of `deadZone` percent of the throw and the
// curve `curve` (hundredths, STICK_LINEAR_CURVE to STICK_MAX_CURVE).
StickOutput ShapeStick(float x, float y, int deadZone, int curve);
