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
