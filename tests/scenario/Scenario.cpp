#include "Scenario.h"
#include <GL/gl.h>
#include <filesystem>

namespace fs = std::filesystem;

void ScenarioTest::SetUp()
{
    const fs::path data(RUNTIME_DATA_DIR);
    for (const char* folder : {"images", "models", "sounds"})
        fs::create_directory_symlink(data / folder, fs::path(runtime.Path()) / folder);
    for (int level = 1; level <= 3; level++) {
        const std::string name = "level" + std::to_string(level) + ".txt";
        if (fs::exists(data / name)) fs::copy_file(data / name, runtime.File(name));
    }
    // Drop what the window's appearance under a resting pointer or earlier tests of this process
    // left in SDL's queue, so that only the test's own events reach the game.
    SDL_Event event;
    for (int i = 0; i < 10; i++) {
        while (SDL_PollEvent(&event)) {
        }
        SDL_Delay(10);
    }
    inRuntime = std::make_unique<ScopedWorkingDir>(runtime.Path());
    game = std::make_unique<CMyGame>();
}

void ScenarioTest::TearDown()
{
    // The application keeps its game pointer; the game must outlive any pass.
    game.reset();
    inRuntime.reset();
}

void ScenarioTest::WriteLevel(int level, const std::string& text)
{
    runtime.Write("level" + std::to_string(level) + ".txt", text);
}

void ScenarioTest::Start()
{
    app().Begin(game.get());
    Pass();
}

void ScenarioTest::Pass(int n)
{
    for (int i = 0; i < n; i++) app().RunPass();
}

void ScenarioTest::PushMotion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Uint16>(x);
    event.motion.y = static_cast<Uint16>(game->height - y);
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void ScenarioTest::PushClick(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(game->height - y);
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void ScenarioTest::PushKey(SDLKey key, SDLMod mod)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void ScenarioTest::StartLevel(int level)
{
    game->level = level;
    game->StartGame();
}

void ScenarioTest::StartLevelWith(int level, const std::string& text)
{
    WriteLevel(level, text);
    StartLevel(level);
}

std::vector<uint8_t> ScenarioTest::ReadFrame()
{
    const int w = TestApplication().width;
    const int h = TestApplication().height;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
