#include "StickShape.h"
#include <algorithm>
#include <cmath>

StickOutput ShapeStick(float x, float y, int deadZone, int curve)
{
    StickOutput out;
    const float length = std::sqrt(x * x + y * y);
    const float zone = std::clamp(deadZone, 0, STICK_MAX_DEAD_ZONE) / 100.0f;
    // A pad's diagonals reach past 1: the edge of the throw is the edge of the circle.
    if (length <= zone || length == 0) return out;
    const float past = std::min((length - zone) / (1 - zone), 1.0f);
    const float exponent = std::clamp(curve, STICK_LINEAR_CURVE, STICK_MAX_CURVE) / 100.0f;
    out.x = x / length;
    out.y = y / length;
    out.push = std::pow(past, exponent);
    return out;
}
