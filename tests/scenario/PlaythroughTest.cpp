// Each level played through once by the autopilot with the real rules at normal difficulty:
// it must finish the level without dying, fights and hazards included. The log of what it did
// (goals, kills, damage, keys and doors) is printed so that a failing level can be tuned.
#include "Autopilot.h"
#include "LevelLayout.h"
#include "Scenario.h"
#include <cstdlib>
#include <iostream>

namespace
{
const int PASSES_PER_SECOND = 30;
const int TIME_LIMIT_SECONDS = 480;
} // namespace

// A level, and for the bonus level which door the trap shows (the index of its random pick).
struct PlayRun
{
    int level;
    int trapPick;
};

void PrintTo(const PlayRun& run, std::ostream* out)
{
    *out << "level " << run.level;
    if (run.level == 3) *out << ", trap pick " << run.trapPick;
}

class PlaythroughTest : public ScenarioTest, public ::testing::WithParamInterface<PlayRun>
{
protected:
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

    bool Finished(int level) const
    {
        // The level-1 exit starts level 2 at once; the other exits end the game.
        return level == 1 ? game->level == 2 : game->levelCompleted && game->IsGameOverMode();
    }
};

TEST_P(PlaythroughTest, TheAutopilotFinishesTheLevelAlive)
{
    const int level = GetParam().level;
    Start();
    XInput input;
    std::srand(SeedFor(GetParam()));
    StartLevel(level);
    Pass();
    Autopilot pilot(*game, input);
    int passes = 0;
    while (!Finished(level) && game->soldier.GetStatus() == 0 && passes < TIME_LIMIT_SECONDS * PASSES_PER_SECOND) {
        pilot.Step();
        Pass();
        passes++;
    }
    std::cout << "Level " << level << " after " << passes / PASSES_PER_SECOND << " s of play, lowest health "
              << pilot.LowestHealth() << ", " << pilot.Kills() << " imps killed:\n";
    for (const std::string& line : pilot.Log()) std::cout << "  " << line << "\n";
    EXPECT_TRUE(Finished(level)) << "the level was not finished";
    EXPECT_GT(pilot.LowestHealth(), 0) << "the player died";
    if (level == 3) {
        const CDoor* doors[DOOR_COUNT] = {&game->blueDoor, &game->yellowDoor, &game->redDoor};
        const int shown = BonusPickLayout(GetParam().trapPick).shownDoor;
        EXPECT_EQ(doors[shown]->GetStatus(), 1) << "the trap's door was not opened";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaythroughTest,
                         ::testing::Values(PlayRun{1, 0}, PlayRun{2, 0}, PlayRun{3, 0}, PlayRun{3, 1}, PlayRun{3, 2}),
                         [](const ::testing::TestParamInfo<PlayRun>& info) {
                             const PlayRun& run = info.param;
                             return "Level" + std::to_string(run.level) +
                                    (run.level == 3 ? "Pick" + std::to_string(run.trapPick) : "");
                         });
