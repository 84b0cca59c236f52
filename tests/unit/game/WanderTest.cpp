// The imps' random steering: RandomFloat's range and Wander's draws against the generator.
#include "MyGame.h"
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

TEST(RandomFloatTest, SpreadsEvenlyFromMinusRangeToPlusRange)
{
    srand(3);
    double sum = 0;
    float lowest = 1e9f, highest = -1e9f;
    const int draws = 20000;
    for (int i = 0; i < draws; i++) {
        const float v = RandomFloat(10);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    EXPECT_GE(lowest, -10);
    EXPECT_LE(highest, 10);
    EXPECT_LT(lowest, -9.9f);
    EXPECT_GT(highest, 9.9f);
    EXPECT_NEAR(sum / draws, 0, 0.2) << "no drift to one side";
}

TEST(WanderTest, DrawsZThenXAndSteersWithinTheJitterOfTheHeading)
{
    struct Case
    {
        CVector heading;
        unsigned seed;
    };
    const Case cases[] = {{CVector(1, 0, 0), 5}, {CVector(0, 0, -1), 9}, {CVector(0.6f, 0, 0.8f), 21},
                          {CVector(0, 0, 0), 4}};
    const CVector position(120, 0, -40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        srand(c.seed);
        const double z = static_cast<double>(rand()) / RAND_MAX * 20 - 10;
        const double x = static_cast<double>(rand()) / RAND_MAX * 20 - 10;
        const double jitterLength = std::hypot(x, z);
        const double aheadX = c.heading.x * 200 + x / jitterLength * 20;
        const double aheadZ = c.heading.z * 200 + z / jitterLength * 20;
        const double aheadLength = std::hypot(aheadX, aheadZ);
        srand(c.seed);
        const CVector v = Wander(position, c.heading);
        EXPECT_NEAR(v.x, aheadX / aheadLength * 150 - c.heading.x, 1e-3);
        EXPECT_NEAR(v.z, aheadZ / aheadLength * 150 - c.heading.z, 1e-3);
        EXPECT_EQ(v.y, 0);
    }
}
