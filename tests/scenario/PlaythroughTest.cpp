// Each level played through by the autopilot with the real rules, from the menu (a click on the
// difficulty, a click on the level) to the level's exit, without dying: level 1 and level 2 at each
// difficulty, the bonus level once per door the trap may show. The log of what it did (goals,
// kills, damage, keys and doors) is printed so that a failing level can be tuned. Every run is
// recorded as a demo; `make demos` runs them into tests/demos/ (the folder ROZIZOD_DEMO_DIR
// names), and the suite replays those demos instead of playing.
#include "Autopilot.h"
#include "DemoRecorder.h"
#include "LevelLayout.h"
#include "Scenario.h"
#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace
{
const int PASSES_PER_SECOND = 30;
const int TIME_LIMIT_SECONDS = 480;

// Menu buttons (window points, origin bottom-left): the difficulties, then the levels.
struct Point
{
    int x, y;
};
const Point DIFFICULTY_BUTTONS[] = {{345, 375}, {465, 375}, {585, 375}};
const char* const DIFFICULTY_NAMES[] = {"easy", "normal", "hard"};
const double DIFFICULTY_FACTORS[] = {1.5, 1.0, 0.5};
const Point LEVEL_BUTTONS[] = {{460, 270}, {463, 235}, {454, 200}};
enum Difficulty { EASY, NORMAL, HARD };
} // namespace

// A level, its difficulty, and for the bonus level which door the trap shows (the index of its
// random pick).
struct PlayRun
{
    int level;
    int trapPick;
    Difficulty difficulty;
};

// The run's demo name: "level1", "level2-hard", "bonus-pick2".
std::string DemoName(const PlayRun& run)
{
    if (run.level == 3) return "bonus-pick" + std::to_string(run.trapPick);
    const std::string name = "level" + std::to_string(run.level);
    return run.difficulty == NORMAL ? name : name + "-" + DIFFICULTY_NAMES[run.difficulty];
}

void PrintTo(const PlayRun& run, std::ostream* out)
{
    *out << DemoName(run);
}

class PlaythroughTest : public ScenarioTest, public ::testing::WithParamInterface<PlayRun>
{
protected:
    void TearDown() override
    {
        app().SetInput(nullptr);
        ScenarioTest::TearDown();
    }

    // Imps wander and the bonus trap picks its door with rand(). Before the trap fires the bonus
    // level has no imps, so the trap makes the first draw: a seed whose first draw gives the pick.
    static unsigned SeedFor(const PlayRun& run)
    {
        unsigned seed = 1000 + run.level;
        if (run.level != 3) return seed;
        for (;; seed++) {
            std::srand(seed);
            if (std::rand() % 3 == run.trapPick) return seed;
        }
    }

    std::string DemoPath(const PlayRun& run) const
    {
        const char* folder = std::getenv("ROZIZOD_DEMO_DIR");
        const std::string file = DemoName(run) + ".dem";
        return folder && *folder ? std::string(folder) + "/" + file : runtime.File(file);
    }

    void Click(XInput& input, const Point& p)
    {
        input.MovePointer(p.x, p.y);
        input.PressLeftButton();
        input.ReleaseLeftButton();
        Pass();
    }

    bool Finished(int level) const
    {
        // The level-1 exit starts level 2 at once; the other exits end the game.
        return level == 1 ? game->level == 2 : game->levelCompleted && game->IsGameOverMode();
    }
};

TEST_P(PlaythroughTest, TheAutopilotFinishesTheLevelAlive)
{
    const PlayRun& run = GetParam();
    const int level = run.level;
    DemoHeader header;
    header.gameVersion = "autopilot";
    header.width = static_cast<uint16_t>(app().width);
    header.height = static_cast<uint16_t>(app().height);
    header.seed = SeedFor(run);
    header.keyBindings = KeyCodes(game->keyBindings);
    CDemoRecorder recorder;
    ASSERT_TRUE(recorder.Open(DemoPath(run), header)) << DemoPath(run);
    app().SetInput(&recorder);
    std::srand(header.seed);
    Start();
    XInput input;
    Click(input, DIFFICULTY_BUTTONS[run.difficulty]);
    Click(input, LEVEL_BUTTONS[level - 1]);
    ASSERT_TRUE(game->IsRunning() && game->level == level) << "the menu did not start the level";
    ASSERT_EQ(game->difficulty, DIFFICULTY_FACTORS[run.difficulty]);
    // The autopilot aims through the scene's matrices: one pass draws the level first.
    Pass();
    Autopilot pilot(*game, input);
    int passes = 0;
    while (!Finished(level) && game->soldier.GetStatus() == 0 && passes < TIME_LIMIT_SECONDS * PASSES_PER_SECOND) {
        pilot.Step();
        Pass();
        passes++;
    }
    recorder.Close();
    std::cout << DemoName(run) << " after " << passes / PASSES_PER_SECOND << " s of play, lowest health "
              << pilot.LowestHealth() << ", " << pilot.Kills() << " imps killed, " << recorder.Passes()
              << " passes recorded:\n";
    for (const std::string& line : pilot.Log()) std::cout << "  " << line << "\n";
    EXPECT_TRUE(Finished(level)) << "the level was not finished";
    EXPECT_GT(pilot.LowestHealth(), 0) << "the player died";
    EXPECT_FALSE(recorder.Failed());
    if (level == 3) {
        const CDoor* doors[DOOR_COUNT] = {&game->blueDoor, &game->yellowDoor, &game->redDoor};
        const int shown = BonusPickLayout(run.trapPick).shownDoor;
        EXPECT_EQ(doors[shown]->GetStatus(), 1) << "the trap's door was not opened";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaythroughTest,
                         ::testing::Values(PlayRun{1, 0, NORMAL}, PlayRun{2, 0, NORMAL}, PlayRun{3, 0, NORMAL},
                                           PlayRun{3, 1, NORMAL}, PlayRun{3, 2, NORMAL}, PlayRun{1, 0, EASY},
                                           PlayRun{2, 0, EASY}, PlayRun{1, 0, HARD}, PlayRun{2, 0, HARD}),
                         [](const ::testing::TestParamInfo<PlayRun>& info) {
                             std::string name = DemoName(info.param);
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });
