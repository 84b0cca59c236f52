// The 3D scene read back as pixels: the following camera, what is drawn and what is not.
#include "Scenario.h"

namespace
{
bool Dark(const Pixel& p)
{
    return p.r < 16 && p.g < 16 && p.b < 16;
}

bool Same(const Pixel& a, const Pixel& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
} // namespace

class SceneTest : public ScenarioTest
{
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        Start();
    }

    // The window point of world point `v` under the camera of the last pass.
    Pixel PixelAt(const CVector& v, int* x = nullptr, int* y = nullptr)
    {
        const CVector s = game->WorldToScreen(v);
        if (x) *x = static_cast<int>(s.x);
        if (y) *y = static_cast<int>(s.y);
        return ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
};

TEST_F(SceneTest, TheAvatarIsDrawnWhereWorldToScreenPutsIt)
{
    StartLevelWith(1, "");
    Pass(3);
    const CVector body = game->soldier.GetPosition() + CVector(0, 40, 0);
    int x, y;
    const Pixel withAvatar = PixelAt(body, &x, &y);
    const Pixel aside = ReadPixel(x + 200, y);
    EXPECT_NEAR(x, 450, 150) << "the camera follows the avatar";

    // Sink the avatar and its weapon below the floor: the camera follows x and z only.
    game->soldier.SetY(-5000);
    Pass(3);
    EXPECT_FALSE(Same(ReadPixel(x, y), withAvatar)) << "nothing of the avatar was at its screen point";
    EXPECT_TRUE(Same(ReadPixel(x + 200, y), aside));
}

TEST_F(SceneTest, RunningAlongPlusXMovesAWallDownTheScreen)
{
    // A wall 300 ahead of the start, seen in the upper part of the window.
    StartLevelWith(1, "1 -3350 150 0 100 300 400 0 0\n");
    Pass(3);
    const CVector top(-3350, 300, 0);
    int x0, y0;
    ASSERT_TRUE(Dark(PixelAt(top, &x0, &y0))) << "the wall's black top is not where it should be";
    ASSERT_LT(y0, 700);
    ASSERT_GT(y0, 350);

    game->soldier.SetPosition(game->soldier.GetX() + 200, 0, game->soldier.GetZ());
    Pass(2);
    int x1, y1;
    EXPECT_TRUE(Dark(PixelAt(top, &x1, &y1)));
    EXPECT_LT(y1, y0 - 100);
    EXPECT_NEAR(x1, x0, 2) << "moving along x does not shift the view sideways";
    EXPECT_FALSE(Dark(ReadPixel(x0, y0))) << "the wall's old place still shows it";
}

TEST_F(SceneTest, TheBonusLevelsHiddenDoorsShowNothing)
{
    StartLevelWith(3, "");
    Pass(3);
    const std::vector<uint8_t> withHidden = ReadFrame();
    for (CDoor* d : {&game->yellowDoor, &game->redDoor}) d->SetPosition(100000, -1000, 100000);
    Pass(2);
    EXPECT_TRUE(withHidden == ReadFrame()) << "a door below the floor changed the picture";

    // The same doors above the floor do show: the comparison above can fail.
    for (CDoor* d : {&game->yellowDoor, &game->redDoor}) d->SetPosition(-650, 140, -300);
    Pass(2);
    EXPECT_FALSE(withHidden == ReadFrame());
}

TEST_F(SceneTest, SightProbesAreNeverDrawnEvenWithHitBoxesOn)
{
    StartLevelWith(1, "");
    // In sight of the level exit, whose hit box then shows; the probes right beside the avatar.
    game->soldier.SetPosition(game->levelExit.GetX() - 400, 0, game->levelExit.GetZ());
    game->renderer->showBoxes = true;
    Pass(3);
    game->sightProbeX.SetPosition(game->soldier.GetPosition() + CVector(150, 100, 0));
    game->sightProbeZ.SetPosition(game->soldier.GetPosition() + CVector(0, 100, 150));
    Pass(2);
    const std::vector<uint8_t> withProbes = ReadFrame();
    game->sightProbeX.SetPosition(100000, 0, 100000);
    game->sightProbeZ.SetPosition(100000, 0, 100000);
    Pass(2);
    const std::vector<uint8_t> withoutProbes = ReadFrame();
    game->renderer->showBoxes = false;
    Pass(2);
    EXPECT_TRUE(withProbes == withoutProbes);
    EXPECT_FALSE(withoutProbes == ReadFrame()) << "hit boxes were not shown at all";
}
