// The game object before the window exists: construction loads nothing and leaves no
// scalar undefined.
#include "MyGame.h"
#include "TestSupport.h"

TEST(MyGameTest, ConstructionAndDestructionTouchNoFileAndDefineEveryScalar)
{
    TempDir empty;
    ScopedWorkingDir inEmpty(empty.Path());
    StdoutCapture capture;
    {
        CMyGame game;
        EXPECT_EQ(game.score, 0);
        EXPECT_EQ(game.level, 0);
        EXPECT_EQ(game.shells, 0);
        EXPECT_EQ(game.bullets, 0);
        EXPECT_EQ(game.difficulty, 0.0);
        for (bool flag : {game.hasBlueKey, game.hasRedKey, game.hasYellowKey, game.pistolSelected,
                          game.shotgunSelected, game.hasShotgun, game.levelCompleted, game.bonusTrap, game.showHelp})
            EXPECT_FALSE(flag);
        EXPECT_TRUE(game.IsMenuMode());
        EXPECT_EQ(game.soldier.vertexCount, 0);
        EXPECT_EQ(game.startScreen.texture.GetId(), 0u);
        EXPECT_EQ(game.music.chunk, nullptr);
        EXPECT_TRUE(game.walls.empty());
    }
    EXPECT_EQ(capture.Take(), "") << "construction or destruction loaded something";
}

namespace {

// A model that counts how many of its kind are alive.
struct CountedModel : CModel
{
    static int alive;
    CountedModel() { alive++; }
    ~CountedModel() override { alive--; }
};
int CountedModel::alive = 0;

} // namespace

// Whatever a level left in its lists goes with the game object.
TEST(MyGameTest, DestructionFreesTheModelsOfEveryLevelList)
{
    CModelList CMyGame::*const lists[] = {
        &CMyGame::walls,       &CMyGame::imps,          &CMyGame::fireballs, &CMyGame::ammoPickups,
        &CMyGame::medikits,    &CMyGame::keys,          &CMyGame::shots,     &CMyGame::playerWeapons,
        &CMyGame::sawBlades,   &CMyGame::headPoles,     &CMyGame::twitchers, &CMyGame::triggerBoxes,
    };
    {
        CMyGame game;
        for (CModelList CMyGame::*list : lists) {
            (game.*list).push_back(new CountedModel);
            (game.*list).push_back(new CountedModel);
        }
        game.soldier.AttachModel(game.playerWeapons.front());
        ASSERT_EQ(CountedModel::alive, 24);
    }
    EXPECT_EQ(CountedModel::alive, 0);
}
