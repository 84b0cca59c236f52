// Saw blades, the force field, the bonus level's trigger boxes and its key trap through real
// loop passes on crafted levels.
#include "PlayScenario.h"
#include <cmath>
#include <cstdlib>
#include <functional>

namespace
{
// Directions one tick apart that differ by half a turn.
bool Reversed(float before, float after)
{
    // std::remainder folds the difference into -180 to 180, so a heading that wraps still counts:
    // 10 to 190 and 10 to -170 both leave 0. No turn leaves 180 in size and fails. The tolerance
    // absorbs float rounding.
    return std::fabs(std::remainder(after - before - 180.0f, 360.0f)) < 1e-2f;
}

// A seed after which the generator's next value modulo 3 is `pick`.
unsigned SeedForPick(int pick)
{
    // The search has no upper limit and ends at the first seed that fits. It leaves the generator
    // one value past that seed, so the caller has to call srand again with the result.
    for (unsigned seed = 1;; seed++) {
        srand(seed);
        if (rand() % 3 == pick) return seed;
    }
}
} // namespace

class HazardsTest : public PlayScenario
{
protected:
    // Passes `ticks` times and counts the ticks after which `m` moves the other way.
    int CountTurns(const CModel& m, int ticks)
    {
        // The direction is read on both sides of a single pass, so a blade or box that turned
        // twice within one tick would count as not turned.
        int turns = 0;
        for (int i = 0; i < ticks; i++) {
            const float before = m.GetDirection();
            Pass();
            if (Reversed(before, m.GetDirection())) turns++;
        }
        return turns;
    }

    // Level 3 with the avatar's front face inside the white door, facing it.
    void FaceTheBonusDoor(const std::string& records = "")
    {
        StartLevelWith(3, records);
        const CModelMd2& s = game->soldier;
        // Half the scaled model width beyond the door's right side puts the model's edge on the
        // door, and heading 180 points it back at the door. The assertion proves the contact
        // before a test relies on it.
        PlaceSoldier(game->blueDoor.GetMaxX() + s.maxX * s.scale / 2, game->blueDoor.GetZ(), 180);
        ASSERT_TRUE(game->soldier.HitTestFront(&game->blueDoor));
    }
};

TEST_F(HazardsTest, SawBladesTurnAtTheEndsOfTheirTrack)
{
    // The track runs from x 4350 to 4850, and the ends themselves count as outside: a blade
    // resting exactly on 4850 turns every tick. The sign of the spin tells which end turned the
    // blade last, while the 360 given in the record survives if there was no turn.
    struct Case
    {
        const char* name;
        float x;
        int speed;
        int turns; // in 12 ticks
        float spin;
    };
    const Case cases[] = {
        {"beyond the right end, every tick", 5000, 250, 12, 250},
        {"beyond the left end, every tick", 4000, 250, 12, -250},
        {"at the right end", 4850, 0, 12, 250},
        {"at the left end", 4350, 0, 12, -250},
        {"inside the track, never", 4600, 250, 0, 360},
        {"crossing the right end, once", 4840, 250, 1, 250},
        {"crossing the left end, once", 4360, -250, 1, -250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(1, Record(6, c.x, 120, 0, 0, 0, 0, 360, c.speed));
        const CModel& blade = *game->sawBlades.front();
        EXPECT_EQ(CountTurns(blade, 12), c.turns);
        EXPECT_EQ(blade.omega, CVector(0, 0, c.spin));
        // Twelve turns in twelve ticks means the steps cancel in pairs, so the blade jitters
        // around its start. The other cases must end strictly inside the track, which also shows
        // that a crossing blade came back.
        if (c.turns == 12) {
            EXPECT_NEAR(blade.GetX(), c.x, 10) << "it does not leave its place";
        } else {
            EXPECT_TRUE(blade.GetX() > 4350 && blade.GetX() < 4850) << blade.GetX();
        }
        // Back to the menu, so that the next case builds its level from there and not from a
        // running game.
        game->NewGame();
    }
}

TEST_F(HazardsTest, ABladeTouchingTheAvatarCostsOneHealthPerTick)
{
    // Blade and avatar share the point 1000, 1000 and the blade has speed 0, so contact lasts for
    // all ten ticks: 100 - 10 * 1 = 90. Ten more ticks at the origin must cost nothing.
    Play(1, Record(6, 1000, 120, 1000, 0, 0, 0, 360, 0), 1000, 1000);
    Pass(10);
    EXPECT_EQ(Health(), 90);
    PlaceSoldier(0, 0);
    Pass(10);
    EXPECT_EQ(Health(), 90);
}

TEST_F(HazardsTest, TheLevelOneFieldCostsTwoPerTickOfContact)
{
    Play(1, "");
    for (int tick = 0; tick < 30; tick++) {
        // The avatar is put back on the field before each pass because the field moves; without
        // this the contact would not last. 30 ticks at 2 each take 100 down to 40.
        PlaceSoldier(game->forceField.GetX(), game->forceField.GetZ());
        Pass();
    }
    EXPECT_EQ(Health(), 40);
}

TEST_F(HazardsTest, TheBonusFieldIsHarmlessUntilTheTrapFiresThenFatal)
{
    Play(3, "");
    PlaceSoldier(game->forceField.GetX(), game->forceField.GetZ());
    Pass(10);
    EXPECT_EQ(Health(), 100);
    EXPECT_EQ(game->forceField.GetPosition(), CVector(-1085, 150, -825)) << "it stands still";
    // Setting the flag directly tests the field's own rule without the door and the keys. One tick
    // of contact then takes all the health, and the death itself follows on the next pass.
    game->bonusTrap = true;
    Pass();
    EXPECT_EQ(Health(), 0);
    Pass();
    EXPECT_EQ(game->soldier.GetStatus(), 1) << "the avatar dies";
}

TEST_F(HazardsTest, FieldAndBoxesTurnOnlyTheirDirectionAtWalls)
{
    struct Case
    {
        const char* name;
        int level;
        std::string records;
        // A function and not a pointer, because the boxes exist only once Play has built the
        // level.
        std::function<CModel&(CMyGame&)> mover;
        int turns; // in 30 ticks; an odd number leaves it moving away from the wall
    };
    auto field = [](CMyGame& g) -> CModel& { return g.forceField; };
    auto box = [](CMyGame& g) -> CModel& { return *g.triggerBoxes.front(); };
    const Case cases[] = {
        {"the field meets a wall", 1, Wall(-3700, 1650, 20, 2000), field, 1},
        {"the field in the open", 1, "", field, 0},
        {"a teleport box meets a wall", 3, Record(2, 500, 0, 500, 100, 100, 100, 0, 200) + Wall(600, 500, 20, 400),
         box, 1},
        {"a still spawn box against a wall, every tick", 3,
         Record(3, 500, 0, 500, 100, 100, 100, 0, 0) + Wall(550, 500, 20, 400), box, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The avatar starts away from the boxes, so that it does not set one off during the 30
        // ticks.
        Play(c.level, c.records, 1500, -1500);
        CModel& m = c.mover(*game);
        const float rotation = m.GetRotation();
        const float x = m.GetX();
        const int turns = CountTurns(m, 30);
        if (c.turns == 1) {
            // A box whose step leaves it touching again turns again: the count is odd.
            EXPECT_EQ(turns % 2, 1) << turns;
            EXPECT_LT(m.GetX(), x) << "it came back from the wall";
        } else {
            EXPECT_EQ(turns, c.turns);
        }
        EXPECT_EQ(m.GetRotation(), rotation) << "the box keeps its turn";
        game->NewGame();
    }
}

TEST_F(HazardsTest, TriggerBoxesTeleportAgainAndAgainAndReleaseOneImpEach)
{
    Play(3, Record(2, 500, 0, 500, 200, 200, 200) + Record(3, -500, 0, -500, 200, 200, 200) +
                Record(3, -900, 0, -500, 200, 200, 200));
    for (int visit = 0; visit < 2; visit++) {
        // The height of 7 is set by hand so that the check can tell a move in x and z from a whole
        // new position.
        game->soldier.SetPosition(500, 7, 500);
        Pass();
        EXPECT_EQ(game->soldier.GetPosition(), CVector(-400, 7, 680)) << "teleported, height kept";
        // A teleport box is not used up: the count is still 3 after both visits. A spawn box goes
        // with its first visit, so the later counts fall to 2 and then 1 while the imps rise to 1
        // and then 2.
        EXPECT_EQ(game->triggerBoxes.size(), 3u);
    }
    PlaceSoldier(-500, -500);
    Pass();
    ASSERT_EQ(game->imps.size(), 1u);
    EXPECT_EQ(game->imps.front()->GetPosition(), CVector(-1400, 0, -1450));
    EXPECT_EQ(game->imps.front()->GetSpeed(), 150);
    EXPECT_EQ(game->triggerBoxes.size(), 2u);
    Pass(3);
    EXPECT_EQ(game->imps.size(), 1u) << "one imp per box";
    PlaceSoldier(-900, -500);
    Pass();
    EXPECT_EQ(game->imps.size(), 2u);
    EXPECT_EQ(game->triggerBoxes.size(), 1u);
}

TEST_F(HazardsTest, TheTrapFiresOnceAndOnlyInTheBonusLevel)
{
    // Any other pick would sink the blue door to -1000, and the later check that the avatar still
    // touches it would fail.
    srand(SeedForPick(1)); // the blue door stays where the avatar touches it
    FaceTheBonusDoor();
    Pass();
    EXPECT_TRUE(game->bonusTrap);
    EXPECT_EQ(game->keys.size(), 3u);
    EXPECT_FLOAT_EQ(game->forceField.color.a, 0.5f) << "the field shows";
    EXPECT_EQ(game->forceField.GetSpeed(), 200);
    Pass(3);
    ASSERT_TRUE(game->soldier.HitTestFront(&game->blueDoor));
    EXPECT_EQ(game->keys.size(), 3u) << "no second set of keys";
    Pass(30);
    EXPECT_NE(game->forceField.GetZ(), -825) << "the field slides";

    // The same touch in level 1 must leave the trap flag and the key count alone.
    StartLevelWith(1, "");
    game->bonusTrap = false; // only the bonus level's start clears it
    StandAt(game->blueDoor, FRONT);
    ASSERT_TRUE(game->soldier.HitTestFront(&game->blueDoor));
    Pass();
    EXPECT_FALSE(game->bonusTrap);
    EXPECT_FLOAT_EQ(game->forceField.color.a, 0.5f);
    EXPECT_EQ(game->keys.size(), 3u) << "the level's own keys only";
}

TEST_F(HazardsTest, EachPickShowsItsDoorAndLaysTheKeysInItsOrder)
{
    struct Case
    {
        // The value of rand() % 3 in the trap, which settles both the visible door and the places
        // of the three keys.
        int pick;
        int shown; // 0 blue, 1 yellow, 2 red
        CColor colour;
        float blueX, redX, yellowX;
    };
    const Case cases[] = {
        {1, 0, CColor::Blue(), -1155, -1420, -845},
        {2, 1, CColor::Yellow(), -845, -1155, -1420},
        {0, 2, CColor::Red(), -845, -1420, -1155},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        FaceTheBonusDoor();
        srand(SeedForPick(c.pick)); // no hunting imp: the trap draws first
        Pass();
        const CDoor* doors[] = {&game->blueDoor, &game->yellowDoor, &game->redDoor};
        // The chosen door stands at height 140 and the other two are sunk to -1000.
        for (int i = 0; i < 3; i++) EXPECT_EQ(doors[i]->GetY(), i == c.shown ? 140 : -1000) << i;
        const CColor& colour = doors[c.shown]->color;
        EXPECT_EQ(colour.r, c.colour.r);
        EXPECT_EQ(colour.g, c.colour.g);
        EXPECT_EQ(colour.b, c.colour.b);

        // Keys go blue, red, yellow, unlike the doors above, which go blue, yellow, red. xs must
        // keep the key order, since both arrays are indexed by status - 1. For pick 2, the key
        // with status 2 is red and lies at -1155.
        const CModel* templates[] = {&game->blueKey, &game->redKey, &game->yellowKey};
        const float xs[] = {c.blueX, c.redX, c.yellowX};
        ASSERT_EQ(game->keys.size(), 3u);
        int status = 1;
        for (const CModel* key : game->keys) {
            SCOPED_TRACE(status);
            EXPECT_EQ(key->GetStatus(), status);
            EXPECT_EQ(key->GetPosition(), CVector(xs[status - 1], templates[status - 1]->GetY(), 1720));
            EXPECT_EQ(key->omega.y, 100);
            EXPECT_EQ(key->texture.GetId(), templates[status - 1]->texture.GetId());
            status++;
        }
        game->NewGame();
    }
}
