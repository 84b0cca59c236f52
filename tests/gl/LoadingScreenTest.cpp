#include "PictureFiles.h"
#include "TestSupport.h"
#include <GL/gl.h>
#include <SDL_mixer.h>

namespace {

// Looks at what is on screen when the game starts initialising, then ends the run.
class ProbeGame : public CGame
{
public:
    Pixel left{}, right{}, corner{};

    void OnInitialize() override
    {
        glReadBuffer(GL_FRONT);
        left = FrontPixel(400, 350);
        right = FrontPixel(500, 350);
        corner = FrontPixel(100, 100);
        glReadBuffer(GL_BACK);
        StopGame();
    }

private:
    static Pixel FrontPixel(int x, int y)
    {
        Pixel p{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p);
        return p;
    }
};

// Run ends with SDL_Quit: each test opens the window again afterwards, so that later tests in the
// same process still have one.
class LoadingScreenTest : public GLTest
{
protected:
    TempDir dir;
    ScopedWorkingDir inDir{dir.Path()};

    std::string RunProbe(ProbeGame& game)
    {
        StdoutCapture capture;
        app().Run(&game);
        const std::string log = capture.Take();
        Mix_CloseAudio();
        StdoutCapture reopening;
        app().OpenWindow(900, 700, "Rozizod tests");
        return log;
    }
};

bool Same(const Pixel& p, Rgba c)
{
    return std::abs(p.r - c.r) <= 2 && std::abs(p.g - c.g) <= 2 && std::abs(p.b - c.b) <= 2;
}

} // namespace

TEST_F(LoadingScreenTest, PictureIsShownCentredBeforeTheGameInitialises)
{
    dir.Write("images/LoadingScreen.bmp", MakeBmp(BandedPicture(300, 200, {RED, BLUE}), 24));
    ProbeGame game;
    EXPECT_EQ(RunProbe(game).rfind("loading.. images/LoadingScreen.bmp..ok\n", 0), 0u);
    EXPECT_TRUE(Same(game.left, RED));
    EXPECT_TRUE(Same(game.right, BLUE));
    EXPECT_TRUE(Same(game.corner, BLACK));
}

TEST_F(LoadingScreenTest, WithoutThePictureStartUpGoesOn)
{
    ProbeGame game;
    const std::string missing = "loading.. images/LoadingScreen.bmp ..ERROR: Can't open image file: no such file (No such file or directory)\n";
    EXPECT_EQ(RunProbe(game).rfind(missing, 0), 0u);
    EXPECT_FALSE(Same(game.left, RED));
    EXPECT_TRUE(game.IsExitMode());
}
