// The player in play: running and standing, what blocks it, firing both weapons, death and
// the level exits. Held keys and the held button are real X input.
#include "Line.h"
#include "Pointer.h"
#include "Scenario.h"
#include "XInput.h"
#include <cmath>

namespace
{
// Nothing in the level but the fixed objects, far from the player's start.
const char* EMPTY_LEVEL = "";
const float PI = 3.14159265359f;
} // namespace

class PlayTest : public ScenarioTest
{
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        Start();
        input = std::make_unique<XInput>();
    }
    void TearDown() override
    {
        input.reset();
        ScenarioTest::TearDown();
    }

    // Passes until `done` holds, at most `limit`; returns how many ran.
    template <typename Done>
    int PassUntil(Done done, int limit)
    {
        int n = 0;
        while (!done() && n < limit) {
            Pass();
            n++;
        }
        return n;
    }

    std::unique_ptr<XInput> input;
};

TEST_F(PlayTest, HoldingWRunsAt500AlongTheHeading)
{
    StartLevelWith(1, EMPTY_LEVEL);
    game->soldier.FaceTo(-3650 + 100, -100);
    Pass(2);
    input->PressKey(SDLK_w);
    Pass();
    EXPECT_EQ(game->soldier.GetSpeed(), 500);
    EXPECT_EQ(game->soldier.startFrame, 1);
    EXPECT_EQ(game->soldier.endFrame, 7);
    const CVector before = game->soldier.GetPosition();
    const int t0 = game->GetTime();
    Pass(30);
    const CVector moved = game->soldier.GetPosition() - before;
    const float seconds = (game->GetTime() - t0) / 1000.0f;
    EXPECT_NEAR(moved.x, 500 * seconds * std::cos(PI / 4), 0.5);
    EXPECT_NEAR(moved.z, -500 * seconds * std::sin(PI / 4), 0.5);
    EXPECT_EQ(moved.y, 0);

    input->ReleaseKey(SDLK_w);
    Pass();
    EXPECT_EQ(game->soldier.GetSpeed(), 0);
    EXPECT_EQ(game->soldier.endFrame, 0) << "standing";
}

TEST_F(PlayTest, AWallStopsTheAvatarUntilTheMouseTurnsItAway)
{
    // A wall across the way of the start heading (level 1 starts facing 90: toward -z).
    StartLevelWith(1, "1 -3650 150 -400 1000 300 100 0 0\n");
    Pass(2);
    input->PressKey(SDLK_w);
    Pass();
    ASSERT_EQ(game->soldier.GetSpeed(), 500);
    ASSERT_LT(PassUntil([&] { return game->soldier.GetSpeed() == 0; }, 60), 60) << "never stopped";
    Pass(3);
    EXPECT_EQ(game->soldier.GetSpeed(), 0);
    EXPECT_EQ(game->soldier.endFrame, 0) << "standing";
    EXPECT_GT(game->soldier.GetZ(), -400 + 50) << "ran into the wall";
    EXPECT_LT(game->soldier.GetZ(), -200) << "stopped short of the wall";

    // Point the mouse at a floor spot behind the avatar (toward +z).
    const CVector target = game->soldier.GetPosition() + CVector(0, 0, 600);
    const CVector screen = game->WorldToScreen(target);
    input->MovePointer(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Pass(2);
    EXPECT_NEAR(game->soldier.GetRotation(), -90, 1.5);
    EXPECT_EQ(game->crosshair.GetX(), static_cast<int>(screen.x));
    EXPECT_EQ(game->crosshair.GetY(), static_cast<int>(screen.y) + 15);
    EXPECT_EQ(game->soldier.GetSpeed(), 500);
    const float z = game->soldier.GetZ();
    Pass(5);
    EXPECT_GT(game->soldier.GetZ(), z + 50);
}

TEST_F(PlayTest, AnImpBlocksTheWayAndAPickupDoesNot)
{
    struct Obstacle
    {
        const char* record;
        bool blocks;
    };
    const Obstacle obstacles[] = {{"2 -3650 0 -150 0 0 0 0 0\n", true}, {"3 -3650 0 -150 0 0 0 0 1\n", false}};
    for (const Obstacle& o : obstacles) {
        SCOPED_TRACE(o.record);
        StartLevelWith(1, o.record);
        // Imps walk off along +x at their speed: hold this one still.
        for (CModel* imp : game->imps) imp->SetSpeed(0);
        Pass(2);
        input->PressKey(SDLK_w);
        Pass(20);
        EXPECT_EQ(game->soldier.GetSpeed() == 0, o.blocks);
        EXPECT_EQ(game->soldier.GetZ() < -300, !o.blocks);
        input->ReleaseKey(SDLK_w);
    }
}

class FiringTest : public PlayTest
{
protected:
    // Presses the button and returns, per pass from the press on, the number of shots made.
    std::vector<size_t> ShotsWhileHeld(int passes)
    {
        input->PressLeftButton();
        std::vector<size_t> counts;
        for (int i = 0; i < passes; i++) {
            Pass();
            counts.push_back(game->shots.size());
        }
        return counts;
    }

    // Passes (counted from the press, which is pass 0) on which new shots appeared.
    static std::vector<int> DischargeTicks(const std::vector<size_t>& counts)
    {
        std::vector<int> ticks;
        for (size_t i = 0; i < counts.size(); i++)
            if (counts[i] > (i ? counts[i - 1] : 0)) ticks.push_back(static_cast<int>(i));
        return ticks;
    }
};

TEST_F(FiringTest, HeldButtonFiresThePistolTwelveTicksAfterThePressThenEveryFifteen)
{
    StartLevelWith(1, EMPTY_LEVEL);
    Pass(4);
    const std::vector<size_t> counts = ShotsWhileHeld(31);
    EXPECT_EQ(DischargeTicks(counts), (std::vector<int>{12, 27}));
    EXPECT_EQ(counts.back(), 2u);
    EXPECT_EQ(game->bullets, 8);
    EXPECT_EQ(game->soldier.GetSpeed(), 0) << "the avatar stands while firing";
}

TEST_F(FiringTest, AShotgunDischargeMakesThreeShotsAlongTheSpreadForOneShell)
{
    StartLevelWith(1, EMPTY_LEVEL);
    game->hasShotgun = true;
    game->shells = 5;
    Pass(2);
    game->pistolSelected = false;
    game->shotgunSelected = true;
    game->soldier.FaceTo(-3650 + 100, 100 * std::tan(-30 * PI / 180));
    const float heading = game->soldier.GetRotation();
    const std::vector<size_t> counts = ShotsWhileHeld(28);
    EXPECT_EQ(DischargeTicks(counts), (std::vector<int>{12, 27}));
    EXPECT_EQ(game->shells, 3);
    EXPECT_EQ(game->bullets, 10) << "the pistol does not fire";

    ASSERT_EQ(game->shots.size(), 6u);
    const float offsets[] = {-2, 0, 2};
    int i = 0;
    for (CModel* shot : game->shots) {
        if (i == 3) break;
        SCOPED_TRACE(i);
        EXPECT_NEAR(shot->GetDirection(), heading + offsets[i], 1e-3);
        EXPECT_EQ(shot->GetRotation(), heading);
        EXPECT_EQ(shot->GetSpeed(), 3000);
        EXPECT_NE(dynamic_cast<CLine*>(shot), nullptr);
        i++;
    }
}

TEST_F(FiringTest, AShotStartsAheadOfThePointThirtyUnitsAlongWorldX)
{
    StartLevelWith(1, EMPTY_LEVEL);
    Pass(2);
    game->soldier.FaceTo(-3650 - 100, 100);
    const float heading = game->soldier.GetRotation();
    const CVector p = game->soldier.GetPosition();
    input->PressLeftButton();
    PassUntil([&] { return !game->shots.empty(); }, 20);
    ASSERT_EQ(game->shots.size(), 1u);
    const CModel* shot = game->shots.front();
    const float a = heading * PI / 180;
    EXPECT_NEAR(shot->GetX(), p.x + 30 + 120 * std::cos(a), 0.01);
    EXPECT_NEAR(shot->GetY(), p.y + 50, 0.01);
    EXPECT_NEAR(shot->GetZ(), p.z - 120 * std::sin(a), 0.01);
    EXPECT_EQ(shot->maxX - shot->minX, 50);
    EXPECT_EQ(shot->color.r + shot->color.g + shot->color.b, 3) << "white";
}

TEST_F(FiringTest, ReleasingBeforeTheLastFrameFiresNothing)
{
    StartLevelWith(1, EMPTY_LEVEL);
    Pass(2);
    ShotsWhileHeld(11);
    input->ReleaseLeftButton();
    Pass(20);
    EXPECT_TRUE(game->shots.empty());
    EXPECT_EQ(game->bullets, 10);
}

TEST_F(FiringTest, AnEmptyWeaponDoesNotStopTheAvatarOrFallBackToThePistol)
{
    struct Empty
    {
        bool shotgun;
        int bullets, shells;
    };
    for (const Empty e : {Empty{false, 0, 5}, Empty{true, 10, 0}}) {
        SCOPED_TRACE(e.shotgun ? "empty shotgun" : "empty pistol");
        StartLevelWith(1, EMPTY_LEVEL);
        game->hasShotgun = true;
        game->pistolSelected = !e.shotgun;
        game->shotgunSelected = e.shotgun;
        game->bullets = e.bullets;
        game->shells = e.shells;
        Pass(2);
        input->PressKey(SDLK_w);
        input->PressLeftButton();
        Pass(30);
        EXPECT_EQ(game->soldier.GetSpeed(), 500);
        EXPECT_TRUE(game->shots.empty());
        EXPECT_EQ(game->bullets, e.bullets);
        input->ReleaseLeftButton();
        input->ReleaseKey(SDLK_w);
    }
}

TEST_F(PlayTest, NoHealthStartsTheDeathAndGameOverFollowsTwelveTicksLater)
{
    for (int health : {0, -5}) {
        SCOPED_TRACE(health);
        StartLevelWith(1, EMPTY_LEVEL);
        Pass(2);
        game->healthBar.SetHealth(health);
        Pass();
        EXPECT_EQ(game->soldier.GetStatus(), 1);
        EXPECT_EQ(game->soldier.startFrame, 16);
        EXPECT_EQ(game->soldier.endFrame, 20);
        EXPECT_FALSE(game->soldier.loopAnimation);
        EXPECT_EQ(PassUntil([&] { return game->IsGameOverMode(); }, 40), 12);
        EXPECT_FALSE(game->levelCompleted);
        EXPECT_FALSE(PointerHidden());
        game->NewGame();
    }
}

TEST_F(PlayTest, ADyingAvatarIgnoresTheControlsAndSlidesOn)
{
    StartLevelWith(1, EMPTY_LEVEL);
    Pass(2);
    input->PressKey(SDLK_w);
    Pass(3);
    ASSERT_EQ(game->soldier.GetSpeed(), 500);
    game->healthBar.SetHealth(0);
    Pass();
    input->ReleaseKey(SDLK_w);
    input->PressLeftButton();
    const float z = game->soldier.GetZ();
    Pass(5);
    EXPECT_EQ(game->soldier.GetSpeed(), 500);
    EXPECT_LT(game->soldier.GetZ(), z - 50);
    EXPECT_TRUE(game->shots.empty());
}

TEST_F(PlayTest, ExitsLeadFromLevelOneToLevelTwoAndFromLevelTwoToTheStatistics)
{
    StartLevelWith(1, EMPTY_LEVEL);
    WriteLevel(2, EMPTY_LEVEL);
    Pass(2);
    game->soldier.SetPosition(game->levelExit.GetX(), 0, game->levelExit.GetZ());
    Pass();
    ASSERT_EQ(game->level, 2);
    EXPECT_TRUE(game->IsRunning());
    EXPECT_EQ(game->soldier.GetPosition(), CVector(-1000, 0, 0));

    Pass(2);
    game->soldier.SetPosition(game->levelExit.GetX(), 0, game->levelExit.GetZ());
    Pass();
    EXPECT_TRUE(game->IsGameOverMode());
    EXPECT_TRUE(game->levelCompleted);
    EXPECT_EQ(game->level, 2);
}

// The tick in which the death ends the game has no exit to reach; before that a dying avatar on
// the exit still leaves level 1.
TEST_F(PlayTest, DeathOnTheExitEndsTheGameOnlyOnceTheDeathIsOver)
{
    struct Case
    {
        const char* name;
        int dyingTicks;  // ticks of the death before the avatar stands on the exit
        bool gameOver;
        int level;
    };
    // The death animation ends the game in the twelfth tick after it began.
    const Case cases[] = {
        {"death ends in the tick it reaches the exit", 11, true, 1},
        {"reaches the exit while still dying", 5, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevelWith(1, EMPTY_LEVEL);
        WriteLevel(2, EMPTY_LEVEL);
        Pass(2);
        game->healthBar.SetHealth(0);
        Pass();
        Pass(c.dyingTicks);
        ASSERT_TRUE(game->IsRunning());
        ASSERT_EQ(game->soldier.GetStatus(), 1);
        // At the exit's centre: whatever the pose of the falling avatar, it touches the exit.
        game->soldier.SetPosition(game->levelExit.GetPosition());
        Pass();
        EXPECT_EQ(game->IsGameOverMode(), c.gameOver);
        EXPECT_EQ(game->level, c.level);
        if (c.gameOver) {
            EXPECT_FALSE(game->levelCompleted);
            EXPECT_FALSE(Mix_Playing(game->music.channel)) << "the music stays stopped";
        }
        game->NewGame();
    }
}

// The avatar kept running at 500 through the menu; the new level must start it where it starts.
TEST_F(PlayTest, ReturningToTheMenuWhileRunningStartsTheNextLevelAtTheStart)
{
    StartLevelWith(1, EMPTY_LEVEL);
    Pass(2);
    input->PressKey(SDLK_w);
    Pass(5);
    ASSERT_EQ(game->soldier.GetSpeed(), 500);
    PushKey(SDLK_F2);
    Pass(90);
    ASSERT_TRUE(game->IsMenuMode());
    input->ReleaseKey(SDLK_w);
    PushClick(static_cast<int>(game->level1Button.GetX()), static_cast<int>(game->level1Button.GetY()));
    Pass(3);
    ASSERT_TRUE(game->IsRunning());
    EXPECT_NEAR(game->soldier.GetX(), -3650, 1);
    EXPECT_NEAR(game->soldier.GetZ(), 0, 1);
}
