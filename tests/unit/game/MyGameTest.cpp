// The game object before the window exists: construction loads nothing and leaves no
// scalar undefined.
#include "MyGame.h"
#include "TestServices.h"
#include "TestSupport.h"
#include <vector>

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

namespace {

// Reads no picture: without a window the screens are opened with none.
struct NoPictures : CPictureLoader
{
    void LoadPicture(CSprite&, const std::string&, int) override {}
};

// A game showing its options screen, counting the changes it tells.
struct OptionsScreenGame
{
    CMyGame game;
    CTestServices services;
    OptionsScreenGame()
    {
        game.services = &services;
        NoPictures none;
        game.optionsScreen.Open(none, 450, 350);
    }
};

} // namespace

// The options screen's keys, without a window: a key another action has moves to the chosen
// action and that action takes the old key; Escape cancels a binding, and closes the screen when
// none is waiting; a key the screen does not take goes on to the actions.
TEST(MyGameTest, OptionsScreenKeysTable)
{
    struct Case
    {
        const char* name;
        int waiting;
        SDLKey key;
        bool taken;
        SDLKey run, openDoor;
        bool stillOpen;
        int changes;
    };
    const Case cases[] = {
        {"a free key", ACTION_RUN, SDLK_z, true, SDLK_z, SDLK_e, true, 1},
        {"the key of another action swaps", ACTION_RUN, SDLK_e, true, SDLK_e, SDLK_w, true, 1},
        {"the action's own key", ACTION_RUN, SDLK_w, true, SDLK_w, SDLK_e, true, 1},
        {"escape cancels the binding", ACTION_RUN, SDLK_ESCAPE, true, SDLK_w, SDLK_e, true, 0},
        {"escape with none waiting closes", -1, SDLK_ESCAPE, true, SDLK_w, SDLK_e, false, 0},
        {"another key with none waiting", -1, SDLK_e, false, SDLK_w, SDLK_e, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsScreenGame screen;
        CMyGame& game = screen.game;
        if (c.waiting == ACTION_RUN) game.OnLButtonDown(600, 535);
        ASSERT_EQ(game.optionsScreen.WaitingAction(), c.waiting);
        const std::optional<ScreenAnswer> answer = game.optionsScreen.KeyDown(c.key, KMOD_NONE);
        EXPECT_EQ(answer.has_value(), c.taken);
        if (answer) game.Follow(*answer);
        EXPECT_EQ(game.keyBindings[ACTION_RUN], c.run);
        EXPECT_EQ(game.keyBindings[ACTION_OPEN_DOOR], c.openDoor);
        EXPECT_EQ(game.optionsScreen.IsOpen(), c.stillOpen);
        EXPECT_EQ(game.optionsScreen.WaitingAction(), -1);
        EXPECT_EQ(screen.services.optionsChanges, c.changes);
    }
}

// The key the options screen waits for is one pressed alone: a key pressed as part of a
// combination binds nothing (Alt+F4 quits, with every key as it was), a modifier binds when it is
// released without another key in between, and a key that cannot be bound leaves it waiting.
TEST(MyGameTest, OptionsScreenBindsOnlyAKeyPressedAlone)
{
    enum Kind { DOWN, UP, TAKEN };
    struct Event
    {
        Kind kind;
        SDLKey key;
        int mod;
    };
    struct Case
    {
        const char* name;
        std::vector<Event> events;
        SDLKey run;
        bool waiting;
        bool quit;
    };
    const Case cases[] = {
        {"a key", {{DOWN, SDLK_z, KMOD_NONE}}, SDLK_z, false, false},
        {"a key with Num Lock and Caps Lock on", {{DOWN, SDLK_z, KMOD_NUM | KMOD_CAPS}}, SDLK_z, false, false},
        {"left Alt pressed and released alone", {{DOWN, SDLK_LALT, KMOD_LALT}, {UP, SDLK_LALT, KMOD_NONE}}, SDLK_LALT,
         false, false},
        {"right Ctrl, its own bit not in the mask", {{DOWN, SDLK_RCTRL, KMOD_NONE}, {UP, SDLK_RCTRL, KMOD_NONE}},
         SDLK_RCTRL, false, false},
        {"a modifier still held binds nothing yet", {{DOWN, SDLK_LSHIFT, KMOD_LSHIFT}}, SDLK_w, true, false},
        {"Alt+F4 quits and binds nothing",
         {{DOWN, SDLK_LALT, KMOD_LALT}, {DOWN, SDLK_F4, KMOD_LALT}, {UP, SDLK_F4, KMOD_LALT}, {UP, SDLK_LALT, KMOD_NONE}},
         SDLK_w, true, true},
        {"Ctrl+S binds nothing",
         {{DOWN, SDLK_LCTRL, KMOD_LCTRL}, {DOWN, SDLK_s, KMOD_LCTRL}, {UP, SDLK_s, KMOD_LCTRL}, {UP, SDLK_LCTRL, KMOD_NONE}},
         SDLK_w, true, false},
        {"a key with Shift held since before the wait", {{DOWN, SDLK_z, KMOD_RSHIFT}}, SDLK_w, true, false},
        {"two modifiers together",
         {{DOWN, SDLK_LCTRL, KMOD_LCTRL}, {DOWN, SDLK_LALT, KMOD_LCTRL | KMOD_LALT}, {UP, SDLK_LALT, KMOD_LCTRL},
          {UP, SDLK_LCTRL, KMOD_NONE}},
         SDLK_w, true, false},
        {"Alt with a key the application takes (Alt+Enter)",
         {{DOWN, SDLK_LALT, KMOD_LALT}, {TAKEN, SDLK_RETURN, KMOD_LALT}, {UP, SDLK_LALT, KMOD_NONE}}, SDLK_w, true, false},
        {"a key alone after a combination",
         {{DOWN, SDLK_LCTRL, KMOD_LCTRL}, {DOWN, SDLK_s, KMOD_LCTRL}, {UP, SDLK_s, KMOD_LCTRL}, {UP, SDLK_LCTRL, KMOD_NONE},
          {DOWN, SDLK_x, KMOD_NONE}},
         SDLK_x, false, false},
        {"a key without a name", {{DOWN, SDLK_PRINT, KMOD_NONE}}, SDLK_w, true, false},
        {"Super alone has no name", {{DOWN, SDLK_LSUPER, KMOD_NONE}, {UP, SDLK_LSUPER, KMOD_NONE}}, SDLK_w, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsScreenGame screen;
        CMyGame& game = screen.game;
        game.OnLButtonDown(600, 535);
        ASSERT_EQ(game.optionsScreen.WaitingAction(), ACTION_RUN);
        for (const Event& e : c.events) {
            if (e.kind == DOWN) game.OnKeyDown(e.key, SDLMod(e.mod), 0);
            if (e.kind == UP) game.OnKeyUp(e.key, SDLMod(e.mod), 0);
            if (e.kind == TAKEN) game.OnKeyTaken();
        }
        EXPECT_EQ(game.keyBindings[ACTION_RUN], c.run);
        EXPECT_EQ(game.optionsScreen.WaitingAction(), c.waiting ? ACTION_RUN : -1);
        EXPECT_EQ(screen.services.optionsChanges, c.run != SDLK_w ? 1 : 0);
        EXPECT_EQ(game.IsExitMode(), c.quit);
        for (int a = 1; a < ACTION_COUNT; a++) EXPECT_EQ(game.keyBindings[a], ACTIONS[a].defaultKey);
    }
}

// A click on the smooth motion well goes to the next rate of 30, 60, 75, 100, 120, 144, 165, 240
// and max that this machine was seen to keep, and round again; 30 and max are always offered, and
// a rate from the settings file between them goes to the next higher one offered. A click beside
// the well changes nothing.
TEST(MyGameTest, OptionsScreenSmoothMotionTable)
{
    struct Case
    {
        int rate, kept;
        float x, y;
        int after;
    };
    const Case cases[] = {
        {30, 130, 340, 187, 60},   {60, 130, 340, 187, 75},     {75, 130, 340, 187, 100},
        {100, 130, 340, 187, 120}, {120, 130, 340, 187, FRAME_RATE_MAX}, {120, 240, 340, 187, 144},
        {144, 240, 340, 187, 165}, {165, 240, 340, 187, 240},   {240, 240, 340, 187, FRAME_RATE_MAX},
        {FRAME_RATE_MAX, 130, 340, 187, 30}, {30, 0, 340, 187, FRAME_RATE_MAX}, {30, 59, 340, 187, FRAME_RATE_MAX},
        {45, 130, 281, 170, 60},   {144, 130, 399, 205, FRAME_RATE_MAX},
        {60, 240, 340, 212, 60},   {60, 240, 275, 187, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " kept " + std::to_string(c.kept) + " at " + std::to_string(c.x) + ", " +
                     std::to_string(c.y));
        OptionsScreenGame screen;
        CMyGame& game = screen.game;
        PlayerOptions options;
        options.frameRate = c.rate;
        game.SetKeptFrameRate(c.kept);
        game.SetPlayerOptions(options);
        game.OnLButtonDown(static_cast<uint16_t>(c.x), static_cast<uint16_t>(c.y));
        EXPECT_EQ(game.playerOptions.frameRate, c.after);
        EXPECT_EQ(screen.services.optionsChanges, c.after != c.rate ? 1 : 0);
        EXPECT_TRUE(game.optionsScreen.IsOpen());
    }
}
