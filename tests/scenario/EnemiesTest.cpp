// Imps, fireballs and shots through real loop passes on crafted levels: blows, throwing,
// chasing and wandering by distance and sight, turning at walls, wounds, kills and corpses.
#include "Line.h"
#include "PlayScenario.h"
#include <cmath>
#include <vector>

namespace
{
// Leaves out y, so a fireball 50 above the imp that threw it still measures exactly the floor
// distance between them.
float HorizontalDistance(const CVector& a, const CVector& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Degrees from a to b folded into -180..180.
float AngleBetween(float a, float b)
{
    // std::remainder rounds to the nearest whole turn, so the short way round comes out signed:
    // from 350 to 10 is -340, which folds to 20. Headings of 180 and -180 therefore compare as
    // equal.
    return std::remainder(b - a, 360.0f);
}
} // namespace

// Each test writes a level as text records, loads it with Play and reads the game's own lists
// after single passes. The helpers work on the loaded level, so they are called after Play.
class EnemiesTest : public PlayScenario
{
protected:
    // The list must hold an imp, since front() on an empty list is undefined.
    CModel* FirstImp() { return game->imps.front(); }

    // The imps of the level stand still until a rule moves them, so distances are exact.
    void HoldImps()
    {
        for (CModel* imp : game->imps) imp->SetSpeed(0);
    }

    // A motionless shot through the middle of `target`.
    void ShootAt(const CModel* target)
    {
        // Aimed from the target's position at this moment, so a target that has moved needs a new
        // call.
        CLine* shot = new CLine(target->GetX(), target->GetY() + 50, target->GetZ(), 50, CColor::White());
        game->shots.push_back(shot);
    }
};

TEST_F(EnemiesTest, ATouchingImpStrikesEveryFifteenTicksAndStopsAfterTheLastFrameOnceApart)
{
    // The imp stands on the avatar's own spot, so they touch from the first pass on.
    Play(1, Imp(0, 0));
    CModel* imp = FirstImp();
    std::vector<int> blows;
    int tick = 0;
    for (; tick < 50; tick++) {
        const int before = Health();
        Pass();
        ASSERT_EQ(imp->GetStatus(), 3) << "tick " << tick;
        EXPECT_EQ(imp->GetSpeed(), 0);
        // A pass without a loss of health is no blow; only the ticks of blows are kept, to measure
        // the gaps between them.
        if (Health() == before) continue;
        EXPECT_EQ(before - Health(), 10);
        blows.push_back(tick);
    }
    // Three blows give at least two gaps to compare, and stopping here otherwise keeps
    // blows.back() below from reading an empty list.
    ASSERT_GE(blows.size(), 3u);
    for (size_t i = 1; i < blows.size(); i++) EXPECT_EQ(blows[i] - blows[i - 1], 15);

    PlaceSoldier(3000, 3000);
    const int health = Health();
    // The limit of 80 leaves 30 passes, two full striking periods, and ends the loop if the imp
    // never stops.
    for (; imp->GetStatus() == 3 && tick < 80; tick++) Pass();
    EXPECT_EQ(imp->GetStatus(), 0);
    // The loop raises tick once more after the pass that ended the blow, hence the -1. With a last
    // blow at tick 44 and the end in pass 59, tick is 60 and 60 - 1 - 44 = 15, a whole period.
    EXPECT_EQ((tick - 1 - blows.back()) % 15, 0) << "the blow ends on the striking animation's last frame";
    EXPECT_EQ(Health(), health) << "no blow lands once apart";
}

TEST_F(EnemiesTest, AnImpInPainStillStartsABlow)
{
    Play(1, Imp(0, 0));
    CModel* imp = FirstImp();
    // Puts the imp by hand into the state a hit leaves it in: status 1 with the pain animation
    // from frame 11.
    imp->SetStatus(1);
    imp->SetAnimation(11, 13, 5, false);
    Pass();
    EXPECT_EQ(imp->GetStatus(), 3);
    EXPECT_EQ(imp->startFrame, 6);
}

TEST_F(EnemiesTest, DistanceAndSightChooseChasingThrowingOrWandering)
{
    enum Choice { CHASE, THROW, WANDER };
    struct Case
    {
        const char* name;
        float x, y;
        Choice choice;
    };
    // The limits are tested from both sides: 400 still chases and 401 throws, 719 throws and 720
    // wanders. In the last case the floor distance of 380 alone would mean chasing, but with the
    // height of 200 it is sqrt(380² + 200²), about 429, so the imp throws.
    const Case cases[] = {
        {"chases at 300", 300, 0, CHASE},       {"chases at exactly 400", 400, 0, CHASE},
        {"throws just beyond 400", 401, 0, THROW}, {"throws at 500", 500, 0, THROW},
        {"throws at 719", 719, 0, THROW},       {"wanders at exactly 720", 720, 0, WANDER},
        {"wanders at 800", 800, 0, WANDER},     {"height counts in the distance", 380, 200, THROW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument of Imp is the height, which is where the case's y goes.
        Play(1, Imp(c.x, 0, c.y));
        HoldImps();
        Pass();
        const CModel* imp = FirstImp();
        switch (c.choice) {
        case CHASE:
            EXPECT_EQ(imp->GetSpeed(), 375);
            // The avatar is at the origin and the imp on the positive x side, so 180 points from
            // the imp to the avatar.
            EXPECT_NEAR(AngleBetween(imp->GetDirection(), 180), 0, 1e-3) << "runs at the avatar";
            EXPECT_EQ(imp->startFrame, 2);
            break;
        case THROW:
            EXPECT_EQ(imp->GetSpeed(), 1);
            EXPECT_NEAR(AngleBetween(imp->GetRotation(), 180), 0, 1e-3) << "faces the avatar";
            EXPECT_EQ(imp->startFrame, 6);
            EXPECT_EQ(imp->frameRate, 8);
            break;
        case WANDER:
            EXPECT_NEAR(imp->GetSpeed(), 150, 1e-3) << "a standing imp wanders off at 150";
            EXPECT_NEAR(AngleBetween(imp->GetRotation(), imp->GetDirection()), 0, 1e-3);
            EXPECT_EQ(imp->startFrame, 2);
            break;
        }
        game->NewGame();
    }
}

TEST_F(EnemiesTest, AMovingImpFarAwayWandersNearItsHeadingAtAbout150)
{
    // Wandering draws random numbers; a fixed seed makes each run take the same path.
    srand(11);
    Play(1, Imp(1500, 0));
    const CModel* imp = FirstImp();
    float heading = imp->GetDirection();
    for (int tick = 0; tick < 30; tick++) {
        Pass();
        EXPECT_NEAR(imp->GetSpeed(), 150, 1.01) << tick;
        EXPECT_LE(std::fabs(AngleBetween(heading, imp->GetDirection())), 5.8f) << tick;
        // The swing is limited per tick, not against the first heading, so the comparison moves
        // along with the imp.
        heading = imp->GetDirection();
    }
}

TEST_F(EnemiesTest, ImpThrowsAFireballFifteenTicksIntoTheThrowThenEveryNineteen)
{
    Play(1, Imp(500, 0));
    HoldImps();
    const CModel* imp = FirstImp();
    std::vector<int> throws;
    for (int tick = 1; tick <= 60; tick++) {
        Pass();
        for (const CModel* ball : game->fireballs) {
            // A new fireball appears 90 from the imp and then flies on, so this distance picks it
            // out in the tick of its throw only and no ball is counted twice.
            if (std::fabs(HorizontalDistance(ball->GetPosition(), imp->GetPosition()) - 90) > 1e-2) continue;
            throws.push_back(tick);
            EXPECT_FLOAT_EQ(ball->GetY(), imp->GetY() + 50);
            EXPECT_EQ(ball->GetSpeed(), 750);
            EXPECT_NEAR(AngleBetween(ball->GetDirection(), 180), 0, 1e-2) << "flies at the avatar";
            EXPECT_EQ(ball->startFrame, 1);
            EXPECT_EQ(ball->endFrame, 5);
        }
    }
    // The throw begins in the first tick.
    EXPECT_EQ(throws, (std::vector<int>{1 + 15, 1 + 15 + 19, 1 + 15 + 2 * 19}));
    // The throws come at ticks 16, 35 and 54; the third ball is still in the air after tick 60, so
    // the loss is 2 * 5.
    EXPECT_EQ(Health(), 90) << "two fireballs have reached the avatar, 5 each";
}

TEST_F(EnemiesTest, OnlyWallsTurnedZeroOrHalfAroundAcrossTheirSpanHideTheAvatar)
{
    // Imp at (300, 400), avatar at the origin: the x bar spans x 0..300 at z 185..215, the z bar
    // spans z 0..400 at x 135..165.
    struct Case
    {
        const char* name;
        std::string wall;
        bool hidden;
    };
    // Wall sizes are full widths around the centre: at z 226 a depth of 22 reaches down to 215,
    // the bar's edge, while 20 ends at 216. The imp is 500 away, within throwing range, so only a
    // hidden avatar makes it wander.
    const Case cases[] = {
        {"0 across the x span", Wall(50, 200, 20, 20, 0), true},
        {"180 off the z span", Wall(50, 200, 20, 20, 180), false},
        {"90 across the x span", Wall(50, 200, 20, 20, 90), false},
        {"180 across the z span", Wall(150, 50, 20, 20, 180), true},
        {"0 off the x span", Wall(150, 50, 20, 20, 0), false},
        {"90 across the z span", Wall(150, 50, 20, 20, 90), false},
        {"0 with its edge on the bar's edge", Wall(50, 226, 20, 22, 0), true},
        {"0 one unit beyond the bar", Wall(50, 226, 20, 20, 0), false},
        {"0 across the span, whatever its height", Record(1, 50, 5000, 200, 20, 10, 20), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(1, Imp(300, 400) + c.wall);
        HoldImps();
        Pass();
        if (c.hidden) {
            EXPECT_NEAR(FirstImp()->GetSpeed(), 150, 1e-3) << "wanders";
        } else {
            EXPECT_EQ(FirstImp()->GetSpeed(), 1) << "throws";
        }
        game->NewGame();
    }
}

TEST_F(EnemiesTest, ImpsTurnAtWallsAndAtDoorsOnlyWhenTheLevelHasWalls)
{
    const float doorX = -2100, doorZ = -3400; // the blue door of level 1
    struct Case
    {
        const char* name;
        std::string records;
        int status;
        float rotation; // expected, within the wander's swing
    };
    // The imps are more than 720 from the avatar, so living ones wander. The wall at x -940 begins
    // at -990, just beside the imp, while the one at -1300 ends at -1250, well clear of it. The
    // two door cases differ only in a distant wall, which is enough to make the door count.
    const Case cases[] = {
        {"a wall ahead", Imp(-1000, -1500) + Wall(-940, -1500, 100, 400), 0, 90},
        {"no wall ahead", Imp(-1000, -1500) + Wall(-1300, -1500, 100, 400), 0, 0},
        {"a door, no walls in the level", Imp(doorX, doorZ), 0, 0},
        {"a door and a wall elsewhere", Imp(doorX, doorZ) + Wall(3000, 3000, 100, 100), 0, 90},
        {"a dead imp turns too", Imp(-1000, -1500) + Wall(-940, -1500, 100, 400), 2, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(1, c.records);
        FirstImp()->SetStatus(c.status);
        Pass();
        // A dead imp does not wander, so its rotation must match exactly.
        const float swing = c.status == 2 ? 0.0f : 5.8f;
        EXPECT_LE(std::fabs(AngleBetween(FirstImp()->GetRotation(), c.rotation)), swing);
        game->NewGame();
    }
}

TEST_F(EnemiesTest, FireballsAndShotsVanishOnWhatStopsThem)
{
    enum Place { AVATAR, WALL, DOOR, OPEN_FLOOR };
    struct Case
    {
        const char* name;
        bool shot;
        Place place;
        bool removed;
        int healthLost;
    };
    const Case cases[] = {
        {"fireball on the avatar", false, AVATAR, true, 5}, {"fireball in a wall", false, WALL, true, 0},
        {"fireball in a door", false, DOOR, true, 0},       {"fireball in the open", false, OPEN_FLOOR, false, 0},
        {"shot on the avatar", true, AVATAR, false, 0},     {"shot in a wall", true, WALL, true, 0},
        {"shot in a door", true, DOOR, true, 0},            {"shot in the open", true, OPEN_FLOOR, false, 0},
    };
    // Indexed by Place, so the order must follow the enum: avatar, wall, door, open floor.
    const CVector places[] = {{0, 60, 0}, {1000, 60, 1000}, {-2100, 60, -3400}, {1500, 60, -1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(1, Wall(1000, 1000, 100, 100));
        const CVector p = places[c.place];
        if (c.shot) {
            game->shots.push_back(new CLine(p.x, p.y, p.z, 50, CColor::White()));
        } else {
            CModel* ball = game->impBall.Clone();
            ball->SetPosition(p);
            game->fireballs.push_back(ball);
        }
        Pass();
        // The level has no imps to throw anything, so the list holds just the one projectile
        // placed here.
        EXPECT_EQ((c.shot ? game->shots : game->fireballs).empty(), c.removed);
        EXPECT_EQ(100 - Health(), c.healthLost);
        game->NewGame();
    }
}

TEST_F(EnemiesTest, AShotWoundsEveryImpItCrossesAndTheFifthHitKillsForSixtyPoints)
{
    // Both imps share one spot, so a single shot crosses both and scores 10 for each.
    Play(1, Imp(1000, 1000) + Imp(1000, 1000));
    HoldImps();
    CModel* first = game->imps.front();
    CModel* second = game->imps.back();
    ShootAt(first);
    Pass();
    EXPECT_TRUE(game->shots.empty());
    EXPECT_EQ(game->score, 20);
    for (const CModel* imp : {first, second}) {
        EXPECT_EQ(imp->GetHealth(), 80);
        EXPECT_EQ(imp->GetStatus(), 1);
        EXPECT_EQ(imp->GetSpeed(), 0);
        EXPECT_EQ(imp->startFrame, 11) << "pain animation";
    }

    // Moved out of the line of fire, so the next shots wound the first imp alone: three more hits
    // bring the score from 20 to 50 and its health from 80 to 20.
    second->SetPosition(-1000, 0, 1000);
    for (int hit = 2; hit <= 4; hit++) {
        ShootAt(first);
        Pass();
    }
    EXPECT_EQ(game->score, 50);
    EXPECT_EQ(first->GetHealth(), 20);
    ShootAt(first);
    Pass();
    EXPECT_EQ(game->score, 110) << "the fifth hit scores 10 for the wound and 50 for the kill";
    EXPECT_EQ(first->GetStatus(), 2);
    EXPECT_EQ(first->startFrame, 14) << "dying animation";

    ShootAt(first);
    int passes = 0;
    // The list shrinks to one when the corpse is removed; the limit of 30 ends the loop if it
    // never is.
    while (game->imps.size() == 2 && passes < 30) {
        Pass();
        passes++;
    }
    EXPECT_EQ(passes, 18) << "the corpse stays 600 ms";
    EXPECT_EQ(game->score, 110) << "a corpse takes no more hits";
    EXPECT_EQ(game->shots.size(), 1u) << "a shot passes through a corpse";
}
