#include "Sprite.h"
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace {

struct BoxShape
{
    float x, y, width, height;
    float rotation = 0;
    float hitScale = 1;
};

// Sprites own their texture and cannot be copied: each box is made where it is used.
std::unique_ptr<CSprite> Box(const BoxShape& shape)
{
    auto s = std::make_unique<CSprite>();
    s->SetPosition(shape.x, shape.y);
    s->SetSize(shape.width, shape.height);
    s->rotation = shape.rotation;
    s->hitScale = shape.hitScale;
    return s;
}

// Game time of tick n of the 30-per-second loop: 33, 66, 100, 133, ...
int TickTime(int n)
{
    return int(n * (1000.0 / 30));
}

} // namespace

TEST(SpriteHitTest, PointInTheRotatedBoxEdgesIncluded)
{
    struct Case
    {
        const char* name;
        float rotation, hitScale, px, py;
        bool inside;
    };
    const Case cases[] = {
        {"90 degrees: along the old height", 90, 1, 200, 345, true},
        {"90 degrees: along the old width", 90, 1, 245, 300, false},
        {"right edge", 0, 1, 250, 300, true},
        {"top right corner", 0, 1, 250, 310, true},
        {"just beyond the right edge", 0, 1, 250.01f, 300, false},
        {"just above the top edge", 0, 1, 200, 310.01f, false},
        {"centre", 0, 1, 200, 300, true},
        {"half hit scale keeps the inner half", 0, 0.5f, 225, 305, true},
        {"half hit scale drops the outer half", 0, 0.5f, 226, 300, false},
        {"45 degrees: corner of the unrotated box is outside", 45, 1, 250, 310, false},
        {"-90 equals 270", -90, 1, 200, 255, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = Box({200, 300, 100, 20, c.rotation, c.hitScale});
        EXPECT_EQ(s->HitTest(c.px, c.py), c.inside);
    }
}

TEST(SpriteHitTest, SpriteAgainstSprite)
{
    struct Case
    {
        const char* name;
        BoxShape a, b;
        bool hit;
    };
    const Case cases[] = {
        {"overlap at one corner only", {0, 0, 20, 20}, {19, 19, 20, 20}, true},
        {"touching edges", {0, 0, 20, 20}, {20, 0, 20, 20}, true},
        {"apart", {0, 0, 20, 20}, {21, 0, 20, 20}, false},
        {"centre inside the other", {0, 0, 100, 100}, {10, 10, 4, 4}, true},
        {"circles apart, whatever the rotation", {0, 0, 100, 10, 45}, {75, 75, 100, 10, 135}, false},
        {"rotated corner reaches in", {0, 0, 20, 20, 45}, {23, 0, 20, 20}, true},
        {"unrotated corner would not", {0, 0, 20, 20}, {23, 0, 20, 20}, false},
        {"plus sign crossing away from both centres", {0, 0, 200, 10}, {50, 60, 10, 200}, false},
        {"half hit scale: boxes overlap when drawn, not when tested", {0, 0, 20, 20, 0, 0.5f},
         {15, 0, 20, 20, 0, 0.5f}, false},
        {"half hit scale on one only", {0, 0, 20, 20, 0, 0.5f}, {15, 0, 20, 20}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = Box(c.a), b = Box(c.b);
        EXPECT_EQ(a->HitTest(b.get()), c.hit);
        EXPECT_EQ(b->HitTest(a.get()), c.hit);
    }
}

TEST(SpriteHitTest, FrontTestUsesOnlyTheFrontEdge)
{
    const auto ahead = Box({0, 0, 20, 20});
    const auto behind = Box({-15, 0, 20, 20});
    EXPECT_TRUE(ahead->HitTest(behind.get()));
    EXPECT_FALSE(ahead->HitTestFront(behind.get()));
    EXPECT_TRUE(behind->HitTestFront(ahead.get()));
    // Turned round, the front faces the other way.
    ahead->rotation = 180;
    EXPECT_TRUE(ahead->HitTestFront(behind.get()));
    // Broad phase and centres as for the full test.
    const auto far = Box({100, 0, 20, 20});
    EXPECT_FALSE(behind->HitTestFront(far.get()));
    const auto around = Box({0, 0, 200, 200});
    EXPECT_TRUE(ahead->HitTestFront(around.get()));
}

// The point test goes through the virtual slot, so a derived class changes the sprite test.
TEST(SpriteHitTest, DerivedPointTestIsUsedBySpriteTest)
{
    struct Everywhere : CSprite
    {
        using CSprite::HitTest;
        bool HitTest(float, float) override { return true; }
    };
    Everywhere wide;
    wide.SetPosition(25, 0);
    wide.SetSize(20, 20);
    const auto plain = Box({0, 0, 20, 20});
    const auto twin = Box({25, 0, 20, 20});
    EXPECT_FALSE(plain->HitTest(twin.get()));
    EXPECT_TRUE(plain->HitTest(&wide));
    const auto far = Box({100, 0, 20, 20});
    EXPECT_FALSE(wide.HitTest(far.get()));  // the broad phase still decides first
}

TEST(SpriteAnimation, RepeatedRequestDoesNotRestart)
{
    CSprite s;
    s.SetAnimation(2, 5, 10, true);
    s.frame = 3.5f;
    s.SetAnimation(2, 5, 20, false);
    EXPECT_EQ(s.frame, 3.5f);
    EXPECT_EQ(s.animationSpeed, 10);
    EXPECT_TRUE(s.loop);

    s.frame = 2;  // not strictly inside: restarts with the new values
    s.SetAnimation(2, 5, 20, false);
    EXPECT_EQ(s.frame, 2);
    EXPECT_EQ(s.animationSpeed, 20);
    EXPECT_FALSE(s.loop);

    s.SetFrame(3);  // a still sprite always starts the animation
    s.SetAnimation(2, 5, 10, true);
    EXPECT_EQ(s.frame, 2);
    EXPECT_EQ(s.animationSpeed, 10);
}

TEST(SpriteAnimation, NonLoopingStopsOnItsLastFrameAfterFourTenthsOfASecond)
{
    CSprite s;
    s.Update(TickTime(0) + 1000);
    s.SetAnimation(2, 5, 10, false);
    int tick = 0;
    while (s.animationSpeed != 0 && tick < 100) {
        ++tick;
        s.Update(TickTime(tick) + 1000);
    }
    EXPECT_EQ(TickTime(tick), 400);
    EXPECT_EQ(s.frame, 5);
    EXPECT_EQ(s.firstFrame, 5);
    EXPECT_EQ(s.lastFrame, 5);
}

TEST(SpriteAnimation, LoopingWrapsToTheFirstFrame)
{
    CSprite s;
    s.Update(1000);
    s.SetAnimation(2, 3, 10, true);
    s.Update(1150);
    EXPECT_FLOAT_EQ(s.frame, 3.5f);
    s.Update(1250);
    EXPECT_EQ(s.frame, 2);
    EXPECT_EQ(s.animationSpeed, 10);
}

TEST(SpriteUpdate, FirstUpdateOnlyRecordsTheTime)
{
    CSprite s;
    s.speed = 100;
    s.rotationSpeed = 90;
    s.SetAnimation(1, 4, 10, true);
    s.Update(5000);
    EXPECT_EQ(s.lastTime, 5000);
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.rotation, 0);
    EXPECT_EQ(s.frame, 1);
}

TEST(SpriteUpdate, MotionAndSpinFollowTheGameClock)
{
    CSprite s;
    s.SetPosition(10, 20);
    s.speed = 100;
    s.direction = 90;
    s.rotationSpeed = 300;
    s.lastTime = 1000;
    s.Update(1500);
    EXPECT_NEAR(s.x, 10, 1e-4);
    EXPECT_NEAR(s.y, 70, 1e-4);
    EXPECT_FLOAT_EQ(s.rotation, 150);
    s.Update(2500);  // 150 + 300 wraps once
    EXPECT_FLOAT_EQ(s.rotation, 90);
    s.Update(2000);  // time going back counts as no time
    EXPECT_NEAR(s.y, 170, 1e-3);
    EXPECT_EQ(s.lastTime, 2000);
}

TEST(SpriteUpdate, LifetimeEndsWhenTheAnimationRestsOnItsLastFrame)
{
    CSprite still;
    still.lifetime = 500;
    still.lastTime = 1000;
    still.Update(1033);
    EXPECT_TRUE(still.expired);
    EXPECT_EQ(still.lifetime, 0);

    CSprite unlimited;
    unlimited.lastTime = 1000;
    unlimited.Update(1033);
    EXPECT_FALSE(unlimited.expired);

    CSprite animated;
    animated.lastTime = 1000;
    animated.lifetime = 5000;
    animated.SetAnimation(1, 3, 10, false);
    animated.Update(1100);
    EXPECT_FALSE(animated.expired);
    EXPECT_EQ(animated.lifetime, 4900);
    animated.Update(1400);  // frame passes 4: stops on 3
    EXPECT_TRUE(animated.expired);
}

TEST(SpriteTransform, RotateWrapsOnceAtThreeSixty)
{
    const std::pair<float, float> cases[] = {{370, 10}, {-10, -10}, {360, 0}, {359, 359}, {800, 440}};
    for (const auto& [by, result] : cases) {
        CSprite s;
        s.Rotate(by);
        EXPECT_FLOAT_EQ(s.rotation, result) << by;
    }
}

TEST(SpriteTransform, ScaleSizeMoveAndDistances)
{
    CSprite s;
    s.SetSize(40, 30);
    s.SetScale(2);
    EXPECT_FLOAT_EQ(s.width, 80);
    EXPECT_FLOAT_EQ(s.height, 60);
    s.SetScale(0);
    s.SetScale(-1);
    EXPECT_FLOAT_EQ(s.scale, 2);
    s.SetScale(0.5f);
    EXPECT_FLOAT_EQ(s.width, 20);
    s.SetSize(6, 8);
    EXPECT_FLOAT_EQ(s.scale, 0.5f);
    EXPECT_FLOAT_EQ(s.GetRadius(), 5);

    s.direction = 180;
    s.Move(10);
    EXPECT_NEAR(s.GetX(), -10, 1e-4);
    EXPECT_NEAR(s.GetY(), 0, 1e-4);
    EXPECT_TRUE(s.IsNear(-10, 4.99f, 5));
    EXPECT_FALSE(s.IsNear(-10, 5, 5));
}

TEST(SpriteConstruction, DefaultsAndCopiesOfATemplate)
{
    CSprite t;
    EXPECT_EQ(t.color.r, 1);
    EXPECT_EQ(t.color.g, 0);
    EXPECT_EQ(t.health, 100);
    EXPECT_EQ(t.frame, 1);
    EXPECT_EQ(t.texture.id, 0u);

    t.texture.id = 77;  // a name the template owns (never deleted here: no context)
    t.SetSize(30, 10);
    t.scale = 2;
    t.hitScale = 0.5f;
    t.frameCount = 4;
    t.SetAnimation(2, 4, 8, true);
    t.frame = 2.5f;
    t.SetColor(CColor::Blue());
    t.status = 3;
    t.health = 7;
    t.speed = 9;
    t.rotation = 45;
    t.lifetime = 10;

    CSprite c(11, 12, t, 4321);
    t.texture.id = 0;
    EXPECT_EQ(c.texture.id, 77u);
    EXPECT_TRUE(c.texture.shared);
    c.texture.id = 0;
    EXPECT_EQ(c.x, 11);
    EXPECT_EQ(c.y, 12);
    EXPECT_EQ(c.width, 30);
    EXPECT_EQ(c.height, 10);
    EXPECT_EQ(c.scale, 2);
    EXPECT_EQ(c.hitScale, 0.5f);
    EXPECT_EQ(c.frameCount, 4);
    EXPECT_EQ(c.frame, 2.5f);
    EXPECT_EQ(c.firstFrame, 2);
    EXPECT_EQ(c.lastFrame, 4);
    EXPECT_EQ(c.animationSpeed, 8);
    EXPECT_TRUE(c.loop);
    EXPECT_EQ(c.color.b, 1);
    EXPECT_EQ(c.lastTime, 4321);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.health, 100);
    EXPECT_EQ(c.speed, 0);
    EXPECT_EQ(c.rotation, 0);
    EXPECT_EQ(c.lifetime, 0);
    EXPECT_FALSE(c.expired);
}
