// Demos in the running game: a session played with real input and recorded is replayed into a
// fresh game pass for pass, with every checksum equal and the same end state; a replay against a
// changed level goes out of step at a checksum and names what differs; during a replay live input
// does not reach the game, but closing the window ends it, and so do Escape, the key back to the menu
// and Alt+F4. A session played with rebound keys replays through the bindings in the demo. The screenshot key
// pressed in a recording reaches the application's saver, never the game or the demo.
#include "DemoPlayer.h"
#include "DemoRecorder.h"
#include "PlayScenario.h"
#include "XInput.h"
#include <cstdlib>

namespace
{
const uint32_t SEED = 4242;

// What a replay must reproduce, read straight from the game.
struct EndState
{
    int mode, level, score, bullets, health, time;
    CVector soldier;
    float heading;
    std::vector<CVector> imps;
};

bool operator==(const EndState& a, const EndState& b)
{
    return a.mode == b.mode && a.level == b.level && a.score == b.score && a.bullets == b.bullets &&
           a.health == b.health && a.time == b.time && a.soldier == b.soldier && a.heading == b.heading &&
           a.imps == b.imps;
}

EndState StateOf(const CMyGame& game)
{
    EndState s{game.gameMode, game.level, game.score, game.bullets, game.healthBar.health, game.gameTime,
               game.soldier.GetPosition(), game.soldier.GetRotation(), {}};
    for (const CModel* imp : game.imps) s.imps.push_back(imp->GetPosition());
    return s;
}
} // namespace

class DemoTest : public ScenarioTest
{
protected:
    void TearDown() override
    {
        app().SetInput(nullptr);
        app().SetScreenshotSaver(nullptr);
        ScenarioTest::TearDown();
    }

    // From the menu into level 1 by a click on its button, then turning, running and firing with
    // real X input, a pause and its end: every kind of input the game reads, with the keys `keys`;
    // and the screenshot key, which it must not read, its frames kept in `screenshots`.
    void RecordSession(const KeyBindings& keys = DefaultKeyBindings())
    {
        game->keyBindings = keys;
        DemoHeader header;
        header.gameVersion = "test";
        header.width = static_cast<uint16_t>(app().width);
        header.height = static_cast<uint16_t>(app().height);
        header.seed = SEED;
        header.keyBindings = KeyCodes(keys);
        CDemoRecorder recorder;
        ASSERT_TRUE(recorder.Open(demoPath, header));
        app().SetInput(&recorder);
        app().SetScreenshotSaver([this](const RgbImage& frame) {
            screenshots.push_back(frame);
            return std::string("screenshot saved");
        });
        std::srand(SEED);
        Start();
        {
            XInput input;
            input.MovePointer(460, 270);
            input.PressLeftButton();
            input.ReleaseLeftButton();
            Pass(3);
            ASSERT_TRUE(game->IsRunning()) << "the click did not start level 1";
            const CVector start = game->soldier.GetPosition();
            const int bullets = game->bullets;
            input.MovePointer(600, 500);
            input.PressKey(keys[ACTION_RUN]);
            Pass(20);
            input.PressKey(DEFAULT_SCREENSHOT_KEY);
            Pass(2);
            input.ReleaseKey(DEFAULT_SCREENSHOT_KEY);
            Pass(18);
            input.MovePointer(300, 420);
            Pass(20);
            input.ReleaseKey(keys[ACTION_RUN]);
            input.PressLeftButton();
            Pass(30);
            input.ReleaseLeftButton();
            PushKey(keys[ACTION_PAUSE]);
            Pass(5);
            EXPECT_TRUE(game->IsPaused());
            PushKey(keys[ACTION_PAUSE]);
            Pass(60);
            EXPECT_FALSE(game->soldier.GetPosition() == start) << "the soldier never ran";
            EXPECT_LT(game->bullets, bullets) << "the soldier never fired";
        }
        recorded = StateOf(*game);
        recorder.Close();
        app().SetInput(nullptr);
        app().SetScreenshotSaver(nullptr);
    }

    Demo ReadBack()
    {
        std::vector<uint8_t> bytes;
        EXPECT_EQ(ReadWholeFile(demoPath, bytes), FileRead::Ok);
        DemoReadResult r = ReadDemo(ByteSpan{bytes.data(), bytes.size()});
        EXPECT_TRUE(r.demo) << r.reason;
        return r.demo ? *r.demo : Demo{};
    }

    // A fresh game replays the demo until the player is done, with the demo's key bindings as the
    // program gives them or with `keys`, from the assets of `loaded` if given; returns the passes run.
    int Replay(CDemoPlayer& player, std::optional<KeyBindings> keys = std::nullopt, const CMyGame* loaded = nullptr)
    {
        game = std::make_unique<CMyGame>();
        if (loaded) game->UseAssetsOf(*loaded);
        game->keyBindings = keys ? *keys : KeyBindingsFromCodes(player.Header().keyBindings);
        app().SetInput(&player);
        std::srand(player.Header().seed);
        Start();
        int passes = 1;
        while (!player.AtEnd() && passes < 100000) {
            Pass();
            passes++;
        }
        player.Finish();
        return passes;
    }

    // A fresh game replays the first `passes` passes of the demo.
    void Replay(CDemoPlayer& player, uint32_t passes)
    {
        game = std::make_unique<CMyGame>();
        app().SetInput(&player);
        std::srand(player.Header().seed);
        Start();
        Pass(static_cast<int>(passes) - 1);
    }

    static int Checksums(const Demo& demo)
    {
        int n = 0;
        for (const DemoPass& p : demo.passes) n += p.checksum ? 1 : 0;
        return n;
    }

    std::string demoPath = runtime.File("session.dem");
    EndState recorded{};
    std::vector<RgbImage> screenshots;
};

TEST_F(DemoTest, ARecordedSessionReplaysWithEqualChecksumsToTheSameState)
{
    RecordSession();
    const Demo demo = ReadBack();
    ASSERT_GE(Checksums(demo), 4) << "too short a session to compare";
    EXPECT_EQ(demo.header.seed, SEED);
    CDemoPlayer player(demo);
    const int passes = Replay(player);
    EXPECT_FALSE(player.OutOfStep()) << "out of step at tick " << player.OutOfStepTick() << ": "
                                     << player.Difference();
    EXPECT_EQ(player.PassesPlayed(), demo.passes.size());
    EXPECT_EQ(static_cast<size_t>(passes), demo.passes.size());
    EXPECT_TRUE(StateOf(*game) == recorded) << "the replay ended elsewhere";
}

// A record's replay starts from the assets of the game that played it, as loaded and not as that
// game's play left its templates: it reads none of their files (but the pictures that change at run
// time, its own) and stays in step.
TEST_F(DemoTest, AReplayFromTheAssetsOfAPlayedGameReadsNoFileAgainAndStaysInStep)
{
    RecordSession();
    std::unique_ptr<CMyGame> played = std::move(game);
    CDemoPlayer player(ReadBack());
    StdoutCapture capture;
    Replay(player, std::nullopt, played.get());
    const std::string log = capture.Take();
    EXPECT_FALSE(player.OutOfStep()) << "out of step at tick " << player.OutOfStepTick() << ": "
                                     << player.Difference();
    EXPECT_TRUE(StateOf(*game) == recorded) << "the replay ended elsewhere";
    EXPECT_NE(log.find("loading.. sounds/level1music.wav"), std::string::npos) << "the log was not read";
    for (const char* read : {"Loading assets", "loading images/font.bmp", "loading... models/",
                             "images/startScreen.bmp", "images/floor3.bmp", "images/helpscreen.bmp",
                             "images/quitPress.bmp"})
        EXPECT_EQ(log.find(read), std::string::npos) << read << " in:\n" << log;
    EXPECT_EQ(game->damagedFiles.size(), played->damagedFiles.size());
    // The replay's game goes first: it borrows the textures of the one that played.
    game = std::move(played);
}

// Run on Z and pause on P: the replay reads the held Z and the pressed P through the demo's
// bindings, whatever keys the replaying game had; read through the default keys it would stand.
TEST_F(DemoTest, ASessionWithReboundKeysReplaysThroughTheDemosBindings)
{
    KeyBindings keys = DefaultKeyBindings();
    keys[ACTION_RUN] = SDLK_z;
    keys[ACTION_PAUSE] = SDLK_p;
    RecordSession(keys);
    const Demo demo = ReadBack();
    EXPECT_EQ(demo.header.keyBindings, KeyCodes(keys));
    CDemoPlayer player(demo);
    Replay(player);
    EXPECT_FALSE(player.OutOfStep()) << "out of step at tick " << player.OutOfStepTick() << ": "
                                     << player.Difference();
    EXPECT_EQ(player.PassesPlayed(), demo.passes.size());
    EXPECT_TRUE(StateOf(*game) == recorded) << "the replay ended elsewhere";
    EXPECT_EQ(game->keyBindings, keys);

    CDemoPlayer throughDefaults(demo);
    Replay(throughDefaults, DefaultKeyBindings());
    EXPECT_TRUE(throughDefaults.OutOfStep()) << "the rebound keys made no difference";
}

TEST_F(DemoTest, TheScreenshotKeyReachesTheSaverButNotTheDemo)
{
    RecordSession();
    ASSERT_EQ(screenshots.size(), 1u) << "one press, one frame";
    EXPECT_EQ(screenshots[0].width, app().width);
    EXPECT_EQ(screenshots[0].height, app().height);
    const Demo demo = ReadBack();
    for (size_t i = 0; i < demo.passes.size(); i++) {
        for (const SDL_Event& event : demo.passes[i].events) EXPECT_FALSE(IsKeyEvent(event, DEFAULT_SCREENSHOT_KEY)) << "pass " << i;
        for (uint16_t key : demo.passes[i].heldKeys) EXPECT_NE(key, DEFAULT_SCREENSHOT_KEY) << "pass " << i;
    }
}

TEST_F(DemoTest, AReplayAgainstAChangedLevelGoesOutOfStepAtACheckpoint)
{
    RecordSession();
    const Demo demo = ReadBack();
    std::vector<uint8_t> level;
    ASSERT_EQ(ReadWholeFile(runtime.File("level1.txt"), level), FileRead::Ok);
    WriteLevel(1, std::string(level.begin(), level.end()) + Imp(4500, 4500));
    CDemoPlayer player(demo);
    Replay(player);
    ASSERT_TRUE(player.OutOfStep());
    EXPECT_EQ(player.Difference(), "imps");
    EXPECT_EQ(player.OutOfStepTick(), DEMO_CHECKSUM_TICKS) << "found later than the first checksum";
    EXPECT_LT(player.PassesPlayed(), demo.passes.size());
}

TEST_F(DemoTest, DuringAReplayLiveInputIsIgnoredButClosingEnds)
{
    RecordSession();
    Demo demo = ReadBack();
    CDemoPlayer player(demo);
    game = std::make_unique<CMyGame>();
    app().SetInput(&player);
    std::srand(SEED);
    Start();
    Pass(10);
    ASSERT_TRUE(game->IsRunning());
    PushKey(SDLK_SPACE);
    PushKey(SDLK_F4); // without Alt: no way out
    Pass();
    EXPECT_TRUE(game->IsRunning()) << "a live key reached the game";
    EXPECT_FALSE(player.AtEnd());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 0);
    Pass();
    EXPECT_TRUE(player.Closed());
    EXPECT_TRUE(player.AtEnd());
    EXPECT_FALSE(player.Stopped());
    player.Finish();
    EXPECT_FALSE(player.OutOfStep()) << player.Difference();
}

// A live Alt+Enter during a replay toggles full screen, in front of the next pass's recorded
// events, and the replay stays in step with the recording.
TEST_F(DemoTest, AltEnterDuringAReplayTogglesFullScreenAndTheReplayStaysInStep)
{
    RecordSession();
    CDemoPlayer player(ReadBack());
    std::vector<bool> changes;
    app().SetFullScreenListener([&](bool on) { changes.push_back(on); });
    game = std::make_unique<CMyGame>();
    app().SetInput(&player);
    std::srand(SEED);
    Start();
    Pass(10);
    for (bool on : {true, false}) {
        PushKey(SDLK_RETURN, KMOD_LALT);
        Pass(2);
        EXPECT_EQ(app().IsFullScreen(), on);
    }
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    while (!player.AtEnd()) Pass();
    player.Finish();
    EXPECT_FALSE(player.OutOfStep()) << player.Difference();
    EXPECT_FALSE(player.Stopped());
    app().SetFullScreenListener(nullptr);
}

TEST_F(DemoTest, EscapeTheMenuKeyAndAltF4StopAReplayAfterAWholePassWithoutReachingTheGame)
{
    RecordSession();
    const Demo demo = ReadBack();
    const uint32_t passes = 15;
    // The same replay with no key pressed: where the game stands after `passes` passes.
    CDemoPlayer reference(demo);
    Replay(reference, passes);
    const EndState expected = StateOf(*game);
    ASSERT_TRUE(game->IsRunning());
    // The menu key is the watching player's key back to the menu (F2 unless bound elsewhere).
    struct Case
    {
        const char* name;
        SDLKey key;
        SDLMod mod;
        SDLKey menuKey;
        bool stops;
    };
    const Case cases[] = {
        {"Escape", SDLK_ESCAPE, KMOD_NONE, SDLK_F2, true},
        {"F2", SDLK_F2, KMOD_NONE, SDLK_F2, true},
        {"Alt+F4", SDLK_F4, KMOD_LALT, SDLK_F2, true},
        {"the player's key back to the menu", SDLK_F3, KMOD_NONE, SDLK_F3, true},
        {"F2 once the player's key back to the menu is F3", SDLK_F2, KMOD_NONE, SDLK_F3, false},
        {"Escape whatever the key back to the menu", SDLK_ESCAPE, KMOD_NONE, SDLK_F3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDemoPlayer player(demo);
        player.SetMenuKey(c.menuKey);
        Replay(player, passes - 1);
        EXPECT_FALSE(player.AtEnd());
        PushKey(c.key, c.mod);
        Pass();
        EXPECT_EQ(player.Stopped(), c.stops);
        EXPECT_EQ(player.AtEnd(), c.stops);
        EXPECT_EQ(player.PassesPlayed(), passes);
        EXPECT_TRUE(StateOf(*game) == expected) << "the key reached the game";
        // A replay not stopped plays on to its end.
        while (!player.AtEnd()) Pass();
        player.Finish();
        EXPECT_FALSE(player.OutOfStep()) << player.Difference();
    }
}
