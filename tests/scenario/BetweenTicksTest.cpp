// Frames drawn between ticks: they start from the pass's own picture, move on from it, and leave
// every value the game reads (boxes, animation counters, the picking matrix, the health and the
// face) as they found it.
#include "DemoFile.h"
#include "DemoPlayer.h"
#include "FrameTimes.h"
#include "Scenario.h"
#include <GL/gl.h>
#include <cmath>
#include <functional>

namespace
{
// FNV-1a over the bytes of everything a frame could write and the game reads.
class Digest
{
public:
    void Add(const void* bytes, size_t size)
    {
        const auto* p = static_cast<const uint8_t*>(bytes);
        for (size_t i = 0; i < size; i++) hash = (hash ^ p[i]) * 1099511628211ull;
    }
    void Add(float f) { Add(&f, sizeof f); }
    void Add(int i) { Add(&i, sizeof i); }
    void Add(const CModel& m)
    {
        for (float f : {m.position.x, m.position.y, m.position.z, m.rotation.x, m.rotation.y, m.rotation.z, m.frame,
                        m.minX, m.maxX, m.minY, m.maxY, m.minZ, m.maxZ})
            Add(f);
        for (int i : {m.status, m.health, m.startFrame, m.endFrame}) Add(i);
    }
    uint64_t hash = 1469598103934665603ull;
};

uint64_t GameDigest(CMyGame& g)
{
    Digest d;
    g.ForEachMovingModel([&d](CModel& m) { d.Add(m); });
    for (const CModel* wall : g.walls) d.Add(*wall);
    for (int i : {g.healthBar.health, g.healthBar.GetStatus(), g.score, g.bullets, g.shells, g.gameMode}) d.Add(i);
    d.Add(g.renderer->modelView, sizeof g.renderer->modelView);
    d.Add(static_cast<int>(g.hudFace.texture.GetId()));
    return d.hash;
}

// The rows above the HUD panel, which shows the counters of the tick.
const int HUD_ROWS = 110;

size_t SceneBytesThatDiffer(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width)
{
    size_t differ = 0;
    for (size_t i = static_cast<size_t>(HUD_ROWS) * width * 4; i < a.size(); i++) differ += a[i] != b[i];
    return differ;
}
} // namespace

class BetweenTicksTest : public ScenarioTest
{
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        app().SetFrameRate(60);
        game = std::make_unique<CMyGame>();
        Start();
        StartLevel(1);
        keys.assign(SDLK_LAST, 0);
        keys[SDLK_w] = 1;
        game->keyState = keys.data();
    }

    void TearDown() override
    {
        game->keyState = nullptr;
        app().SetFrameRate(FRAME_RATE_TICKS);
        ScenarioTest::TearDown();
    }

    // The frame between ticks at `fraction`, checking that drawing it changed nothing.
    std::vector<uint8_t> Between(float fraction)
    {
        const uint64_t before = GameDigest(*game);
        app().DrawFrameBetweenTicks(fraction);
        EXPECT_EQ(GameDigest(*game), before) << "the frame at " << fraction << " wrote the game's state";
        return ReadFrame();
    }

    std::vector<uint8_t> keys;
};

// The avatar runs and turns, with its animation, the camera following it; at each stop the frame
// at 0 is the pass's, the one at 1 the next pass's scene, and the one half-way neither.
TEST_F(BetweenTicksTest, FramesGoFromThePassPictureToTheNextWithoutWritingState)
{
    const int width = app().width;
    for (int stop = 0; stop < 3; stop++) {
        game->soldier.SetRotation(stop * 100.0f);
        game->soldier.SetDirection(stop * 100.0f);
        Pass(10);
        const std::vector<uint8_t> pass = ReadFrame();
        EXPECT_EQ(Between(0) == pass, true) << "the frame at 0 differs from the pass's at stop " << stop;
        const std::vector<uint8_t> half = Between(0.5f);
        const std::vector<uint8_t> whole = Between(1);
        EXPECT_GT(SceneBytesThatDiffer(half, pass, width), 0u) << "stop " << stop;
        EXPECT_GT(SceneBytesThatDiffer(half, whole, width), 0u) << "stop " << stop;
        Pass();
        EXPECT_EQ(SceneBytesThatDiffer(ReadFrame(), whole, width), 0u) << "stop " << stop;
    }
}

// A level that starts after the poses were taken, and a pass without a tick, show the new state
// at once: half-way is the whole way.
TEST_F(BetweenTicksTest, NothingBlendsAcrossALevelStartOrWhilePaused)
{
    const struct
    {
        const char* what;
        std::function<void(CMyGame&)> change;
    } cases[] = {
        {"level start", [](CMyGame& g) { g.StartGame(); }},
        {"pause", [](CMyGame& g) { g.PauseGame(); }},
    };
    for (const auto& c : cases) {
        Pass(10);
        c.change(*game);
        if (game->IsPaused()) Pass();
        EXPECT_EQ(Between(0.5f) == Between(1), true) << c.what;
        game->ResumeGame();
    }
}

// Every shipped demo replayed with two frames between every two passes, half-way and at a fraction
// that wanders through the tick: it must keep to its recorded checksums to the last pass. Drawing
// cannot reach the game through the pixels, so passes and frames rasterize into one pixel only:
// the replay costs the game's own work, not llvmpipe's.
class ShippedDemoTest : public ScenarioTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ShippedDemoTest, ReplaysToItsChecksumsWithFramesBetweenTicks)
{
    std::vector<uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile(std::string(SHIPPED_DEMOS_DIR "/") + GetParam() + ".dem", bytes), FileRead::Ok);
    DemoReadResult read = ReadDemo(ByteSpan{bytes.data(), bytes.size()});
    ASSERT_TRUE(read.demo) << read.reason;
    const size_t recorded = read.demo->passes.size();
    CDemoPlayer player(std::move(*read.demo));
    game = std::make_unique<CMyGame>();
    game->keyBindings = KeyBindingsFromCodes(player.Header().keyBindings);
    app().SetFrameRate(FRAME_RATE_MAX);
    app().SetInput(&player);
    std::srand(player.Header().seed);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    Start();
    for (uint32_t pass = 1; !player.AtEnd() && !app().Finished(); pass++) {
        app().DrawFrameBetweenTicks(0.5f);
        app().DrawFrameBetweenTicks(static_cast<float>(std::fmod(pass * 0.6180339887498949, 1.0)));
        Pass();
    }
    glDisable(GL_SCISSOR_TEST);
    app().SetInput(nullptr);
    app().SetFrameRate(FRAME_RATE_TICKS);
    player.Finish();
    EXPECT_FALSE(player.OutOfStep()) << "out of step at tick " << player.OutOfStepTick() << ": " << player.Difference();
    EXPECT_EQ(player.PassesPlayed(), recorded);
    EXPECT_GT(game->healthBar.health, 0);
}

INSTANTIATE_TEST_SUITE_P(ShippedDemosBetweenTicks, ShippedDemoTest,
                         ::testing::Values("level1", "level1-easy", "level1-hard", "level1-pad", "level2", "level2-easy",
                                           "level2-hard", "bonus-pick0", "bonus-pick1", "bonus-pick2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name) c = c == '-' ? '_' : c;
                             return name;
                         });
