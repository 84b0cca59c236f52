// The end of the application's SDL session: no OpenGL call once the context is gone, the audio
// device closed so that a window opened later in the process gets a working mixer, and sounds
// that outlive the device.
#include "Font.h"
#include "PictureFiles.h"
#include "Sound.h"
#include "SoundFiles.h"
#include "Sprite.h"
#include "TestSupport.h"
#include <GL/glx.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <chrono>
#include <thread>

namespace {

int deletionsWithContext = 0;
int deletionsWithoutContext = 0;

} // namespace

// The engine is linked into this program and OpenGL is a shared library, so every texture
// deletion of the engine passes here first and the test sees whether a context was current.
extern "C" void glDeleteTextures(GLsizei n, const GLuint* names)
{
    using Real = void (*)(GLsizei, const GLuint*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "glDeleteTextures"));
    (glXGetCurrentContext() ? deletionsWithContext : deletionsWithoutContext)++;
    real(n, names);
}

namespace {

// Owns textures and a playing sound from its start, and ends the loop at once.
class OwningGame : public CGame
{
public:
    CSprite picture;
    CFont font;
    CSound tone;

    void OnInitialize() override
    {
        picture.Load("picture.bmp");
        font.Load();
        tone.Play("tone.wav", 0);
        StopGame();
    }
};

// Whether a sound played once on a fresh CSound ends within five seconds of wall time: it never
// does when the mixer has no running device behind it.
bool ToneFinishes()
{
    CSound sound;
    sound.Play("tone.wav", 1);
    if (sound.channel < 0) return false;
    for (int waited = 0; waited < 5000 && Mix_Playing(sound.channel); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !Mix_Playing(sound.channel);
}

class SessionTest : public GLTest
{
protected:
    TempDir dir;
    ScopedWorkingDir inDir{dir.Path()};

    void SetUp() override
    {
        GLTest::SetUp();
        dir.Write("images/LoadingScreen.bmp", MakeBmp(SolidPicture(64, 32, RED), 24));
        dir.Write("images/picture.bmp", MakeBmp(SolidPicture(16, 16, BLUE), 24));
        dir.Write("images/font.bmp", MakeBmp(SolidPicture(64, 64, WHITE), 24));
        dir.Write("sounds/tone.wav", ToneWav(100));
        deletionsWithContext = deletionsWithoutContext = 0;
    }
    // The test's game is gone by now; later tests in this process need the window again.
    void TearDown() override
    {
        StdoutCapture quiet;
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            ASSERT_TRUE(app().OpenWindow(900, 700, "Rozizod tests"));
        }
    }

    void RunToEnd(CGame& game)
    {
        StdoutCapture quiet;
        ASSERT_TRUE(app().Run(&game));
    }
};

} // namespace

TEST_F(SessionTest, TexturesAreDeletedOnlyWhileTheContextLives)
{
    {
        OwningGame game;
        RunToEnd(game);
        ASSERT_NE(game.picture.texture.GetId(), 0u);
        ASSERT_NE(game.font.id, 0u);
        EXPECT_EQ(deletionsWithContext, 1) << "the loading picture goes before the window";
    }
    EXPECT_EQ(deletionsWithoutContext, 0) << "the game's textures went after the window";
}

TEST_F(SessionTest, EndingTheSessionClosesTheAudioDeviceAndSoundsOutliveIt)
{
    {
        OwningGame game;
        RunToEnd(game);
        ASSERT_GE(game.tone.channel, 0);
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the device is closed";
        game.tone.SetVolume(50);
        game.tone.Pause();
        game.tone.Resume();
        game.tone.Stop();
        CSound late;
        StdoutCapture log;
        late.Play("tone.wav", 1);
        EXPECT_EQ(log.Take(), "loading.. sounds/tone.wav..ERROR: " + std::string(Mix_GetError()) + "\n");
        EXPECT_EQ(late.channel, NO_CHANNEL);
    }
    StdoutCapture quiet;
    ASSERT_TRUE(app().OpenWindow(900, 700, "Rozizod tests"));
    quiet.Take();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1) << "opened once, by the new window";
    EXPECT_TRUE(ToneFinishes()) << "the new window's mixer plays";
}

// The layer's off-screen buffer is bound where the game draws only when the picture is scaled: a
// window at the game's own size takes the picture directly, with no copy of it at each swap.
TEST_F(SessionTest, OnlyAScaledPictureGoesThroughAnOffScreenBuffer)
{
    struct Case
    {
        const char* name;
        int scale;
        bool fullScreen;
        bool offScreen;
    };
    const Case cases[] = {{"window at scale 1", 1, false, false},
                          {"window at scale 2", 2, false, true},
                          {"full screen", 1, true, true},
                          {"window at scale 1 again", 1, false, false}};
    StdoutCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (Mix_QuerySpec(nullptr, nullptr, nullptr) > 0) Mix_CloseAudio();
        SDL_Quit();
        app().SetWindowScale(c.scale);
        ASSERT_TRUE(c.fullScreen ? app().OpenFullScreen(900, 700) : app().OpenWindow(900, 700, "Rozizod tests"));
        GLint bound = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(bound != 0, c.offScreen);
        // The picture is where the game drew it either way.
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const Pixel p = ReadPixel(450, 350);
        EXPECT_EQ(p.r + p.g, 0);
        EXPECT_EQ(p.b, 255);
    }
    app().SetWindowScale(1);
}
