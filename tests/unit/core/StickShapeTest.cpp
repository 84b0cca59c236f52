#include "PadButtons.h"
#include "StickShape.h"
#include <gtest/gtest.h>
#include <cmath>

// The dead zone is round: a stick counts as let go inside it whatever the direction, and past it
// the push starts from 0 and reaches 1 at the edge, through the curve.
TEST(StickShape, DeadZoneAndCurveTable)
{
    struct StickCase
    {
        const char* name;
        float x, y;
        int deadZone, curve;
        float push;
    };
    const float diagonal = 0.3f / std::sqrt(2.0f);
    const StickCase cases[] = {
        {"at rest", 0, 0, 20, 100, 0},
        {"inside the zone", 0.15f, 0, 20, 100, 0},
        {"inside the zone on a diagonal", diagonal, diagonal, 35, 100, 0},
        {"on its edge", 0, -0.2f, 20, 100, 0},
        {"half way past it, straight", 0.6f, 0, 20, 100, 0.5f},
        {"half way past it, squared", 0, 0.6f, 20, 200, 0.25f},
        {"half way past it, one and a half", -0.6f, 0, 20, 150, std::pow(0.5f, 1.5f)},
        {"a diagonal half way out", 0.6f / std::sqrt(2.0f), 0.6f / std::sqrt(2.0f), 20, 100, 0.5f},
        {"all the way", 1, 0, 20, 300, 1},
        {"a pad's corner past the circle", 1, 1, 20, 200, 1},
        {"no dead zone", 0.25f, 0, 0, 100, 0.25f},
        {"a dead zone too large keeps a tenth", 0.95f, 0, 100, 100, 0.5f},
        {"a curve too steep is the steepest", 0.6f, 0, 20, 900, 0.125f},
        {"a curve too flat is straight", 0.6f, 0, 20, 10, 0.5f},
    };
    for (const StickCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StickOutput out = ShapeStick(c.x, c.y, c.deadZone, c.curve);
        EXPECT_NEAR(out.push, c.push, 1e-5f);
        EXPECT_EQ(out.Pushed(), c.push > 0);
        if (!out.Pushed()) {
            EXPECT_EQ(out.x, 0);
            EXPECT_EQ(out.y, 0);
            continue;
        }
        // The direction is the stick's, as a unit vector.
        const float length = std::sqrt(c.x * c.x + c.y * c.y);
        EXPECT_NEAR(out.x, c.x / length, 1e-6f);
        EXPECT_NEAR(out.y, c.y / length, 1e-6f);
    }
}

// A push grows with the stick: a curve never makes a farther stick give less.
TEST(StickShape, PushGrowsWithTheStick)
{
    for (const int curve : {100, 150, 200, 300}) {
        float before = 0;
        for (int step = 0; step <= 100; step++) {
            const float push = ShapeStick(step / 100.0f, 0, 20, curve).push;
            EXPECT_GE(push, before) << "curve " << curve << ", step " << step;
            before = push;
        }
        EXPECT_EQ(before, 1);
    }
}

TEST(PadButtons, EveryNameReadsBackAsItsButton)
{
    for (int b = 0; b <= PAD_NO_BUTTON; b++) {
        const PadButton button = static_cast<PadButton>(b);
        EXPECT_EQ(PadButtonByName(PadButtonName(button)), button) << PadButtonName(button);
    }
    EXPECT_EQ(PadButtonName(PAD_BUTTON_LEFT_SHOULDER), "leftshoulder");
    EXPECT_EQ(PadButtonName(PAD_NO_BUTTON), "none");
    for (const char* unknown : {"", "A", "button1", "lefttrigger", "none "}) EXPECT_FALSE(PadButtonByName(unknown)) << unknown;
}
