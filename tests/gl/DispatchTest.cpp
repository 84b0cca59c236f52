// SDL events pushed onto the real queue, polled by the loop and turned into handler calls.
#include "GLWindow.h"
#include <string>
#include <vector>

namespace {

class EventGame : public CGame
{
public:
    std::vector<std::string> calls;

    void Record(const std::string& name, int x, int y) { calls.push_back(name + " " + std::to_string(x) + " " + std::to_string(y)); }
    void OnLButtonDown(uint16_t x, uint16_t y) override { Record("Ldown", x, y); }
    void OnLButtonUp(uint16_t x, uint16_t y) override { Record("Lup", x, y); }
    void OnMButtonDown(uint16_t x, uint16_t y) override { Record("Mdown", x, y); }
    void OnMButtonUp(uint16_t x, uint16_t y) override { Record("Mup", x, y); }
    void OnRButtonDown(uint16_t x, uint16_t y) override { Record("Rdown", x, y); }
    void OnRButtonUp(uint16_t x, uint16_t y) override { Record("Rup", x, y); }
    void OnMouseMove(uint16_t x, uint16_t y, int16_t rx, int16_t ry, bool l, bool r, bool m) override
    {
        Record("move", x, y);
        calls.push_back("rel " + std::to_string(rx) + " " + std::to_string(ry) + " buttons " + std::to_string(l) +
                        std::to_string(r) + std::to_string(m));
    }
    void OnKeyDown(SDLKey k, SDLMod mod, uint16_t u) override { Record("keydown " + std::to_string(k), mod, u); }
    void OnKeyUp(SDLKey k, SDLMod mod, uint16_t u) override { Record("keyup " + std::to_string(k), mod, u); }
    void OnResize(int w, int h) override { Record("resize", w, h); }
    void OnExpose() override { calls.push_back("expose"); }
};

SDL_Event ButtonEvent(uint8_t type, uint8_t button, uint16_t x, uint16_t y)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event ActiveEvent(uint8_t state, uint8_t gain)
{
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.state = state;
    e.active.gain = gain;
    return e;
}

class DispatchTest : public GLTest
{
protected:
    EventGame game;

    void SetUp() override
    {
        GLTest::SetUp();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        app().Begin(&game);
    }
    // Queues the events and runs one pass of the loop, which polls and dispatches them.
    void Deliver(std::vector<SDL_Event> events)
    {
        for (SDL_Event& e : events) SDL_PushEvent(&e);
        app().RunPass();
    }
};

} // namespace

TEST_F(DispatchTest, ButtonsMapToTheirHandlersWithTheYAxisFlipped)
{
    Deliver({ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0),
             ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 699),
             ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20),
             ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 2),
             ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 3, 4),
             ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6),
             ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 7, 8),
             ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 9, 9),
             ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, 9, 9)});
    const std::vector<std::string> expected = {"Ldown 0 700", "Ldown 0 1",   "Lup 10 680",  "Mdown 1 698",
                                               "Mup 3 696",   "Rdown 5 694", "Rup 7 692"};
    EXPECT_EQ(game.calls, expected);
}

TEST_F(DispatchTest, MotionPassesRelativeValuesAndButtonBits)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 200;
    e.motion.xrel = -3;
    e.motion.yrel = 4;
    e.motion.state = SDL_BUTTON(SDL_BUTTON_LEFT) | SDL_BUTTON(SDL_BUTTON_RIGHT);
    Deliver({e});
    EXPECT_EQ(game.calls, (std::vector<std::string>{"move 100 500", "rel -3 4 buttons 110"}));
}

TEST_F(DispatchTest, KeysResizeAndExposeReachTheirHandlers)
{
    SDL_Event down{}, up{}, resize{}, expose{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_w;
    down.key.keysym.mod = KMOD_LALT;
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_w;
    resize.type = SDL_VIDEORESIZE;
    resize.resize.w = 640;
    resize.resize.h = 480;
    expose.type = SDL_VIDEOEXPOSE;
    Deliver({down, up, resize, expose});
    const std::vector<std::string> expected = {"keydown 119 " + std::to_string(KMOD_LALT) + " 0", "keyup 119 0 0",
                                               "resize 640 480", "expose"};
    EXPECT_EQ(game.calls, expected);
    EXPECT_NE(game.keyState, nullptr);
    EXPECT_EQ(game.width, 900);
    EXPECT_EQ(game.height, 700);
}

TEST_F(DispatchTest, ActivationRulesTable)
{
    struct Case
    {
        const char* name;
        int modeBefore;
        std::vector<SDL_Event> events;
        int modeAfter;
    };
    const Case cases[] = {
        {"minimise pauses", MODE_RUNNING, {ActiveEvent(SDL_APPACTIVE, 0)}, MODE_PAUSED},
        {"restore runs whatever came before", MODE_MENU, {ActiveEvent(SDL_APPACTIVE, 0), ActiveEvent(SDL_APPACTIVE, 1)}, MODE_RUNNING},
        {"input focus alone is ignored", MODE_MENU, {ActiveEvent(SDL_APPINPUTFOCUS, 0)}, MODE_MENU},
        {"mixed state bits are ignored", MODE_MENU, {ActiveEvent(SDL_APPACTIVE | SDL_APPMOUSEFOCUS, 0)}, MODE_MENU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.gameMode = c.modeBefore;
        for (SDL_Event e : c.events) game.DispatchEvent(e);
        EXPECT_EQ(game.gameMode, c.modeAfter);
    }
}

TEST(GameBase, ModeOperationsCallTheirHandlersAfterSettingTheMode)
{
    struct ModeGame : CGame
    {
        std::vector<std::string> seen;
        void OnDisplayMenu() override { seen.push_back("menu " + std::to_string(gameMode) + " " + std::to_string(gameTime)); }
        void OnStartGame() override { seen.push_back("start " + std::to_string(gameMode)); }
        void OnGameOver() override { seen.push_back("over " + std::to_string(gameMode)); }
    } game;
    EXPECT_FALSE(game.IsKeyDown(SDLK_w));
    game.SetTime(500);
    game.StartGame();
    game.GameOver();
    game.NewGame();
    game.StopGame();
    EXPECT_EQ(game.seen, (std::vector<std::string>{"start 1", "over 3", "menu 0 0"}));
    EXPECT_TRUE(game.IsExitMode());
}
