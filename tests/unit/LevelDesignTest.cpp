// The committed level files, checked against the rules of play: every level can be finished,
// keys before doors, nothing inside walls, hazards laid out to move as meant.
#include "LevelChecks.h"
#include "Reachability.h"
#include "TestSupport.h"

namespace {

LevelScene LoadLevel(int level)
{
    return BuildLevelScene(level, ReadLevelFile(std::string(LEVEL_SOURCE_DIR) + "/level" + std::to_string(level) + ".txt"));
}

std::string Joined(const Problems& problems)
{
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    return text;
}

class CommittedLevel : public ::testing::TestWithParam<int>
{
};

} // namespace

TEST_P(CommittedLevel, PassesEveryCheck)
{
    const LevelScene scene = LoadLevel(GetParam());
    ASSERT_GT(scene.walls.size(), 10u);
    const struct { const char* name; Problems (*check)(const LevelScene&); } checks[] = {
        {"walls", CheckWalls},           {"placements", CheckPlacements}, {"closed", CheckClosed},
        {"doors", CheckDoors},           {"force field", CheckForceField}, {"saw blades", CheckSawBlades},
        {"trigger boxes", CheckTriggerBoxes}, {"play-through", CheckPlayThrough},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.name);
        const Problems problems = c.check(scene);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CommittedLevel, ::testing::Values(1, 2, 3));
