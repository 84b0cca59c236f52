#include "PictureFiles.h"
#include "TestSupport.h"
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xutil.h>
#include <SDL_mixer.h>

namespace {

// Looks at what the window shows when the game starts initialising (the X server's copy of it, as
// a player sees it), then ends the run.
class ProbeGame : public CGame
{
public:
    Pixel left{}, right{}, corner{};

    void OnInitialize() override
    {
        left = ShownPixel(400, 350);
        right = ShownPixel(500, 350);
        corner = ShownPixel(100, 100);
        StopGame();
    }

private:
    // (x, y) from the bottom-left corner, as OpenGL counts.
    static Pixel ShownPixel(int x, int y)
    {
        Display* display = glXGetCurrentDisplay();
        const GLXDrawable window = glXGetCurrentDrawable();
        XImage* image = XGetImage(display, window, x, 700 - 1 - y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return Pixel{};
        const unsigned long value = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return Pixel{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value),
                     255};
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
