// Ammunition, the shotgun, medikits and keys picked up by touching them, by difficulty.
#include "PlayScenario.h"

// Checks what a single pass does when the avatar stands on pickups: counters rise up to their
// limits, flags are set and taken objects leave the game's lists. The two table tests start level
// 1 with Play for each row, overwrite the counters, flags or keys the row is about, run one Pass
// and compare the game's fields. Those values must be set after Play and before Pass. The last
// test starts the level once and moves the avatar from key to key.
class PickupsTest : public PlayScenario
{
};

namespace
{
const float SHOTGUN_X = -1200, SHOTGUN_Z = -2400; // where level 1 puts the shotgun

struct PickupCase
{
    const char* name;
    double difficulty;
    std::string records; // pickups at the shotgun's place touch it too
    float x, z;          // where the avatar stands
    int bullets, shells, health;
    int bulletsAfter, shellsAfter, healthAfter;
    size_t ammoLeft, medikitsLeft; // level 1 adds the shotgun to the ammunition
    bool shotgun;
};

std::string Pickup(int code, int status = 0)
{
    return Record(code, 0, 0, 0, 0, 0, 0, 0, status);
}

// Amounts scale with the difficulty: ten bullets, so 20 becomes 35 at 1.5 and 25 at 0.5; four
// shells with the shotgun, so 48 becomes 54 at 1.5; twenty health, so 50 becomes 70 at 1.0. The
// limits hold for boxes and medikits, which stay in the level when nothing can be added, but not
// for the shotgun. The row with both fixes the order: the box lifts 48 to 50, then the shotgun
// adds 6 to make 56.
const PickupCase CASES[] = {
    {"pistol ammunition stops at 200", 1.0, Pickup(3, 1), 0, 0, 195, 0, 100, 200, 0, 100, 1, 0, false},
    {"pistol ammunition stays at 200", 1.0, Pickup(3, 1), 0, 0, 200, 0, 100, 200, 0, 100, 2, 0, false},
    {"pistol ammunition, easy", 1.5, Pickup(3, 1), 0, 0, 20, 0, 100, 35, 0, 100, 1, 0, false},
    {"pistol ammunition, hard", 0.5, Pickup(3, 1), 0, 0, 20, 0, 100, 25, 0, 100, 1, 0, false},
    {"the status names the ammunition", 1.0, Pickup(4, 1), 0, 0, 20, 0, 100, 30, 0, 100, 1, 0, false},
    {"shell box stops at 50", 1.5, Pickup(4, 2), 0, 0, 10, 48, 100, 10, 50, 100, 1, 0, false},
    {"shell box stays at 50", 1.5, Pickup(4, 2), 0, 0, 10, 50, 100, 10, 50, 100, 2, 0, false},
    {"shotgun at 48 shells", 1.5, "", SHOTGUN_X, SHOTGUN_Z, 10, 48, 100, 10, 54, 100, 0, 0, true},
    {"shotgun beyond 50 shells", 0.5, "", SHOTGUN_X, SHOTGUN_Z, 10, 60, 100, 10, 62, 100, 0, 0, true},
    {"shell box and shotgun in one tick", 1.5, Record(4, SHOTGUN_X, 0, SHOTGUN_Z, 0, 0, 0, 0, 2), SHOTGUN_X, SHOTGUN_Z,
     10, 48, 100, 10, 56, 100, 0, 0, true},
    {"medikit stops at 100", 0.5, Pickup(5), 0, 0, 10, 0, 95, 10, 0, 100, 1, 0, false},
    {"medikit stays at 100", 0.5, Pickup(5), 0, 0, 10, 0, 100, 10, 0, 100, 1, 1, false},
    {"medikit, normal", 1.0, Pickup(5), 0, 0, 10, 0, 50, 10, 0, 70, 1, 0, false},
    {"medikit, easy, odd sum cut", 1.5, Pickup(5), 0, 0, 10, 0, 33, 10, 0, 63, 1, 0, false},
    {"nothing touched", 1.0, Pickup(3, 1) + Pickup(5), 500, 500, 10, 0, 50, 10, 0, 50, 2, 1, false},
};
} // namespace

TEST_F(PickupsTest, AmmunitionShotgunAndMedikitsByDifficultyAndLimit)
{
    for (const PickupCase& c : CASES) {
        SCOPED_TRACE(c.name);
        game->difficulty = c.difficulty;
        Play(1, c.records, c.x, c.z);
        game->bullets = c.bullets;
        game->shells = c.shells;
        SetHealth(c.health);
        Pass();
        EXPECT_EQ(game->bullets, c.bulletsAfter);
        EXPECT_EQ(game->shells, c.shellsAfter);
        EXPECT_EQ(Health(), c.healthAfter);
        EXPECT_EQ(game->ammoPickups.size(), c.ammoLeft);
        EXPECT_EQ(game->medikits.size(), c.medikitsLeft);
        EXPECT_EQ(game->hasShotgun, c.shotgun);
        EXPECT_TRUE(game->pistolSelected) << "taking the shotgun does not select it";
        EXPECT_FALSE(game->shotgunSelected);
        // Rows after the shotgun ones expect hasShotgun to be false, so what one row collects must
        // not reach the next.
        game->NewGame();
    }
}

TEST_F(PickupsTest, KeysAreAlwaysTakenAndTheirStatusNamesTheColour)
{
    struct KeyCase
    {
        const char* name;
        int status;
        bool alreadyHeld;
        bool blue, red, yellow;
    };
    const KeyCase cases[] = {
        {"blue", 1, false, true, false, false},   {"red", 2, false, false, true, false},
        {"yellow", 3, false, false, false, true}, {"any other status is yellow", 7, false, false, false, true},
        {"blue again", 1, true, true, false, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Play(1, "", 2000, 2000);
        // Cloned from the blue key whatever colour the row wants, so only the status can decide
        // which flag is set.
        CModel* key = game->blueKey.Clone();
        key->SetStatus(c.status);
        key->SetPosition(2000, 50, 2000);
        game->keys.push_back(key);
        game->hasBlueKey = c.alreadyHeld;
        Pass();
        // The clone is the fourth key. It goes even when blue is already held, unlike ammunition
        // at its limit.
        EXPECT_EQ(game->keys.size(), 3u) << "the touched key is gone, the level's three stay";
        EXPECT_EQ(game->hasBlueKey, c.blue);
        EXPECT_EQ(game->hasRedKey, c.red);
        EXPECT_EQ(game->hasYellowKey, c.yellow);
        game->NewGame();
    }
}

TEST_F(PickupsTest, WalkingOverTheLevelKeysCollectsEach)
{
    Play(1, "");
    // In the order of the level's key list, so that held[i] belongs to places[i].
    const bool* held[] = {&game->hasBlueKey, &game->hasYellowKey, &game->hasRedKey};
    std::vector<CVector> places;
    // Copied before the walk, because Pass takes keys out of this list while the loop below still
    // needs their places.
    for (const CModel* key : game->keys) places.push_back(key->GetPosition());
    ASSERT_EQ(places.size(), 3u);
    for (size_t i = 0; i < places.size(); i++) {
        PlaceSoldier(places[i].x, places[i].z);
        Pass();
        EXPECT_TRUE(*held[i]) << i;
        EXPECT_EQ(game->keys.size(), 2 - i);
    }
}
