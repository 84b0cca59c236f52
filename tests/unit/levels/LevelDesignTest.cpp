// The committed level files, checked against the rules of play: every level can be finished,
// keys before doors, nothing inside walls, hazards laid out to move as meant.
#include "LevelChecks.h"
#include "Reachability.h"
#include "TestSupport.h"
#include <algorithm>
#include <fstream>
#include <sstream>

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
        {"trigger boxes", CheckTriggerBoxes}, {"trap timing", CheckTrapTiming},
        {"play-through", CheckPlayThrough},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.name);
        const Problems problems = c.check(scene);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
    }
}

TEST_P(CommittedLevel, FileHoldsOneRecordOfNineIntegersPerLine)
{
    std::ifstream file(std::string(LEVEL_SOURCE_DIR) + "/level" + std::to_string(GetParam()) + ".txt");
    ASSERT_TRUE(file.good());
    std::string line, text;
    int lines = 0;
    while (std::getline(file, line)) {
        SCOPED_TRACE(line);
        lines++;
        text += line + "\n";
        std::istringstream fields(line);
        std::string field;
        int count = 0;
        while (fields >> field) {
            count++;
            EXPECT_NE(field.find_first_of("0123456789"), std::string::npos);
            EXPECT_EQ(field.find_first_not_of("-0123456789"), std::string::npos);
        }
        EXPECT_EQ(count, 9);
    }
    std::string problem;
    EXPECT_EQ(ParseLevelText(text, &problem).size(), size_t(lines));
    EXPECT_EQ(problem, "");
}

INSTANTIATE_TEST_SUITE_P(Levels, CommittedLevel, ::testing::Values(1, 2, 3));

namespace {

using Records = std::vector<LevelRecord>;

Records ReadCommitted(int level)
{
    return ReadLevelFile(std::string(LEVEL_SOURCE_DIR) + "/level" + std::to_string(level) + ".txt");
}

LevelRecord Wall(int x, int z, int sizeX, int sizeZ, int angle, int status = 0)
{
    return {1, x, 150, z, sizeX, 300, sizeZ, angle, status};
}

void RemoveWhere(Records& records, bool (*match)(const LevelRecord&))
{
    records.erase(std::remove_if(records.begin(), records.end(), match), records.end());
}

struct Breakage
{
    const char* name;
    int level;
    void (*breakIt)(Records&);
    Problems (*check)(const LevelScene&);
    const char* expected;  // part of the problem the check must report
};

bool IsBlueSeal(const LevelRecord& r) { return r.code == 1 && r.extra == 1; }
bool IsWallWestOfBlueDoor(const LevelRecord& r) { return r.code == 1 && r.z == -3400 && r.x < -2400; }
bool IsTrapCorridorWestWall(const LevelRecord& r) { return r.code == 1 && r.x == -1500; }

const Breakage kBreakages[] = {
    {"seal of the blue door left out", 1, [](Records& r) { RemoveWhere(r, IsBlueSeal); },
     CheckDoors, "no wall is removed by the blue door"},
    {"wall beside the blue door left out", 1, [](Records& r) { RemoveWhere(r, IsWallWestOfBlueDoor); },
     CheckDoors, "the exit can be reached without opening the blue door"},
    {"slit narrower than the soldier beside the blue door", 1,
     [](Records& r) {
         RemoveWhere(r, IsWallWestOfBlueDoor);
         r.push_back(Wall(-4445, -3400, 2810, 75, 180));
         r.push_back(Wall(-2680, -3400, 560, 75, 180));
     },
     CheckDoors, "the exit can be reached without opening the blue door"},
    {"wall between the force field's sample points", 1, [](Records& r) { r.push_back(Wall(-3000, 1400, 1000, 60, 180)); },
     CheckForceField, "the force field: its corridor is crossed"},
    {"wall touching the force field where it starts", 1, [](Records& r) { r.push_back(Wall(-3760, 1650, 60, 1200, 0)); },
     CheckForceField, "touches a wall where it starts"},
    {"imp inside a wall", 1, [](Records& r) { r.push_back({2, -2700, 0, -1000, 0, 0, 0, 0, 0}); },
     CheckPlacements, "is inside the wall"},
    {"pistol ammunition giving shells", 1, [](Records& r) { r.push_back({3, -3000, 0, -500, 0, 0, 0, 0, 2}); },
     CheckPlacements, "has status 2, not 1"},
    {"record code the level ignores", 1, [](Records& r) { r.push_back({9, 0, 0, 0, 0, 0, 0, 0, 0}); },
     CheckPlacements, "code 9 builds nothing"},
    {"wall turned by 90", 1, [](Records& r) { r.push_back(Wall(-3000, -500, 100, 400, 90)); },
     CheckWalls, "is turned by 90"},
    {"wall along x turned by 0", 1, [](Records& r) { r.push_back(Wall(-3000, -500, 400, 100, 0)); },
     CheckWalls, "runs along x but is turned by 0"},
    {"wall too thin for shots", 1, [](Records& r) { r.push_back(Wall(-3000, -500, 40, 400, 0)); },
     CheckWalls, "thinner than 60"},
    {"perimeter wall left out", 1, [](Records& r) { r.erase(r.begin()); },
     CheckClosed, "the level is not closed"},
    {"saw corridor walled off", 1, [](Records& r) { r.push_back(Wall(4600, -2300, 1200, 100, 180)); },
     CheckPlayThrough, "play stops"},
    {"saw blade beyond its track", 2, [](Records& r) { r.push_back({6, 5000, 122, 0, 0, 0, 0, -250, 300}); },
     CheckPlacements, "starts outside its track"},
    {"saw blade sunk into the floor", 2, [](Records& r) { r.push_back({6, 4600, 0, -1000, 0, 0, 0, -250, 300}); },
     CheckPlacements, "stands at height 0"},
    {"wall in a saw blade's track", 2, [](Records& r) { r.push_back(Wall(4800, 0, 100, 400, 0)); },
     CheckSawBlades, "its track is crossed"},
    {"trap corridor blocked before the key row", 3, [](Records& r) { r.push_back(Wall(-1080, 1400, 900, 100, 180)); },
     CheckPlayThrough, "key of the trap cannot be reached"},
    {"way behind the door blocked", 3, [](Records& r) { r.push_back(Wall(100, 1575, 100, 600, 0)); },
     CheckPlayThrough, "the exit cannot be reached"},
    {"exit open from the start", 3, [](Records& r) { RemoveWhere(r, IsTrapCorridorWestWall); },
     CheckPlayThrough, "the exit is open before the trap"},
    {"zigzag between the door and the key row", 3,
     [](Records& r) {
         r.push_back(Wall(-1185, 1100, 570, 60, 180));
         r.push_back(Wall(-968, 1350, 562, 60, 180));
         r.push_back(Wall(-1185, 1600, 570, 60, 180));
     },
     CheckTrapTiming, "the trap leaves too little time"},
    {"teleport box sweeping the teleport target", 3, [](Records& r) { r.push_back({2, -400, 100, 500, 150, 200, 150, 90, 200}); },
     CheckTriggerBoxes, "the teleport target lies in a trigger box's way"},
};

} // namespace

TEST(LevelDesign, EveryBreakageIsReported)
{
    for (const Breakage& b : kBreakages) {
        SCOPED_TRACE(b.name);
        Records records = ReadCommitted(b.level);
        ASSERT_FALSE(records.empty());
        b.breakIt(records);
        const Problems problems = b.check(BuildLevelScene(b.level, records));
        const bool found = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(b.expected) != std::string::npos; });
        EXPECT_TRUE(found) << "expected \"" << b.expected << "\" among:" << Joined(problems);
    }
}

TEST(LevelDesign, DoorsOpenInTheOnlyOrderTheKeysAllow)
{
    const struct { int level; std::vector<int> doors; } cases[] = {
        {1, {DOOR_BLUE, DOOR_RED, DOOR_YELLOW}},
        {2, {DOOR_BLUE, DOOR_YELLOW, DOOR_RED}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const PlayThrough play = PlayNormalLevel(LoadLevel(c.level));
        EXPECT_EQ(play.doorsOpened, c.doors);
        EXPECT_EQ(play.keysTaken, c.doors);
        EXPECT_TRUE(play.exitReached);
    }
}

TEST(LevelDesign, BonusLevelCanBeFinishedWhicheverDoorTheTrapShows)
{
    const LevelScene scene = LoadLevel(3);
    for (int pick = 0; pick < 3; pick++) {
        SCOPED_TRACE(pick);
        const PlayThrough play = PlayBonusLevel(scene, pick);
        EXPECT_TRUE(play.exitReached);
        ASSERT_EQ(play.doorsOpened.size(), 1u);
        EXPECT_EQ(play.doorsOpened[0], BonusPickLayout(pick).shownDoor);
    }
}
