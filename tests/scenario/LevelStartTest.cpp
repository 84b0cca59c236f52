// Level start: the level file's records, the per-level state and the fixed objects.
#include "PlayScenario.h"
#include <fstream>
#include <unistd.h>

class LevelStartTest : public ScenarioTest
{
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        Start();
    }
};

namespace
{
// A file per row; the counts include the fixed objects (levels 1 and 2: 3 keys, the shotgun).
struct FileCase
{
    const char* name;
    int level;
    const char* text; // null: no file at all
    size_t walls, imps, ammo, triggers;
    const char* logged; // part of the one log line, or empty when nothing is logged
};

const FileCase FILE_CASES[] = {
    {"trailing blanks build the last record once", 1, "1 0 150 2000 4000 300 100 0 2\n\n  \t \n\n", 1, 0, 1, 0, ""},
    {"no line end after the last record", 1, "2 500 0 -300 0 0 0 0 0", 0, 1, 1, 0, ""},
    {"a record split over lines", 1, "2 500 0\n-300 0 0\n0 0 0\n", 0, 1, 1, 0, ""},
    {"partial record", 1, "2 500 0 -300 0 0 0 0 0\n1 0 150 2000", 0, 1, 1, 0,
     "record 2: cut short after 4 of its 9 numbers; reading stops there"},
    {"unknown codes are consumed", 1, "0 1 2 3 4 5 6 7 8\n9 1 1 1 1 1 1 1 1\n-4 0 0 0 0 0 0 0 0\n2 1 0 1 0 0 0 0 0\n",
     0, 1, 1, 0, ""},
    {"text ends reading", 1, "2 500 0 -300 0 0 0 0 0\n2 x 0 0 0 0 0 0 0\n2 1 1 1 1 1 1 1 1\n", 0, 1, 1, 0,
     "record 2: the x 'x' is not an integer; reading stops there"},
    {"huge number ends reading", 1, "3 0 0 0 0 0 0 0 1\n2 99999999999 0 0 0 0 0 0 0\n", 0, 0, 2, 0,
     "record 2: the x '99999999999' is outside -2147483648 to 2147483647; reading stops there"},
    {"missing file", 1, nullptr, 0, 0, 1, 0, "cannot be opened"},
    {"a wall of negative width is left out, the rest builds", 1,
     "1 0 150 0 100 300 100 0 0\n1 0 150 2000 -4000 300 100 0 2\n2 500 0 -300 0 0 0 0 0\n", 1, 1, 1, 0,
     "record 2 is a wall of size -4000 x 300 x 100, not above zero in every axis; it is left out"},
    {"a flat wall of the bonus level is left out", 3, "1 0 150 0 100 0 100 0 0\n2 500 0 -300 0 0 0 0 0\n", 0, 0, 0,
     1, "record 1 is a wall of size 100 x 0 x 100, not above zero in every axis; it is left out"},
    {"empty file", 2, "", 0, 0, 1, 0, ""},
    {"bonus level codes", 3,
     "1 0 150 0 100 300 100 0 2\n2 500 0 -300 0 0 0 0 0\n3 10 20 30 40 50 60 0 7\n4 0 0 0 0 0 0 0 1\n"
     "5 0 0 0 0 0 0 0 0\n6 0 0 0 0 0 0 0 0\n7 0 0 0 0 0 0 0 0\n8 0 0 0 0 0 0 0 0\n",
     1, 0, 0, 2, ""},
};
} // namespace

TEST_F(LevelStartTest, LevelFilesBuildTheirRecordsAndStopSafelyOnBadInput)
{
    for (const FileCase& c : FILE_CASES) {
        SCOPED_TRACE(c.name);
        const std::string file = "level" + std::to_string(c.level) + ".txt";
        if (c.text) WriteLevel(c.level, c.text);
        else std::remove(runtime.File(file).c_str());
        StdoutCapture capture;
        StartLevel(c.level);
        const std::string log = capture.Take();
        EXPECT_EQ(game->walls.size(), c.walls);
        EXPECT_EQ(game->imps.size(), c.imps);
        EXPECT_EQ(game->ammoPickups.size(), c.ammo);
        EXPECT_EQ(game->triggerBoxes.size(), c.triggers);
        EXPECT_EQ(game->keys.size(), c.level == 3 ? 0u : 3u) << "fixed objects are placed in any case";
        if (*c.logged) {
            EXPECT_NE(log.find("Level file " + file + ": " + c.logged), std::string::npos) << log;
        } else {
            EXPECT_EQ(log.find("Level file"), std::string::npos) << log;
        }
        game->NewGame();
    }
}

TEST_F(LevelStartTest, EveryCodeOfLevelsOneAndTwoBuildsItsObject)
{
    StartLevelWith(1, "1 0 150 2000 4000 300 100 30 2\n"
                      "2 500 0 -300 0 0 0 0 0\n"
                      "3 100 999 200 0 0 0 0 2\n"
                      "4 300 999 400 0 0 0 0 1\n"
                      "5 500 999 600 0 0 0 45 0\n"
                      "6 700 120 800 0 0 0 360 250\n"
                      "7 900 10 1000 0 0 0 30 0\n"
                      "8 1100 20 1200 0 0 0 60 0\n");
    ASSERT_EQ(game->walls.size(), 1u);
    const CModel* wall = game->walls.front();
    EXPECT_EQ(wall->GetPosition(), CVector(0, 150, 2000));
    EXPECT_EQ(wall->maxX - wall->minX, 4000);
    EXPECT_EQ(wall->maxY - wall->minY, 300);
    EXPECT_EQ(wall->maxZ - wall->minZ, 100);
    EXPECT_EQ(wall->GetRotation(), 30);
    EXPECT_EQ(wall->GetStatus(), 2) << "the yellow door removes it";
    EXPECT_TRUE(wall->outlined);
    EXPECT_EQ(wall->outlineColor.r, 1);
    EXPECT_EQ(wall->color.r + wall->color.g + wall->color.b, 0);

    ASSERT_EQ(game->imps.size(), 1u);
    EXPECT_EQ(game->imps.front()->GetPosition(), CVector(500, 0, -300));
    EXPECT_EQ(game->imps.front()->GetSpeed(), 150);
    EXPECT_NE(dynamic_cast<CModelMd2*>(game->imps.front()), nullptr);

    ASSERT_EQ(game->ammoPickups.size(), 3u);
    auto it = game->ammoPickups.begin();
    const CModel* pistolBox = *it++;
    const CModel* shellBox = *it++;
    EXPECT_EQ(pistolBox->GetStatus(), 2) << "the status, not the model, names the ammunition";
    EXPECT_EQ(pistolBox->texture.GetId(), game->pistolAmmo.texture.GetId());
    EXPECT_EQ(shellBox->GetStatus(), 1);
    EXPECT_EQ(shellBox->texture.GetId(), game->shellBox.texture.GetId());
    for (const CModel* box : {pistolBox, shellBox}) {
        EXPECT_FLOAT_EQ(box->GetY(), 1 + (box->maxY - box->minY) * box->scale / 2) << "stands on the floor";
    }
    EXPECT_EQ(pistolBox->GetX(), 100);
    EXPECT_EQ(pistolBox->GetZ(), 200);

    ASSERT_EQ(game->medikits.size(), 1u);
    const CModel* kit = game->medikits.front();
    EXPECT_EQ(kit->GetX(), 500);
    EXPECT_EQ(kit->GetZ(), 600);
    EXPECT_NE(kit->GetY(), 999);
    EXPECT_EQ(kit->GetRotation(), 45);

    ASSERT_EQ(game->sawBlades.size(), 1u);
    const CModel* saw = game->sawBlades.front();
    EXPECT_EQ(saw->GetPosition(), CVector(700, 120, 800));
    EXPECT_EQ(saw->omega, CVector(0, 0, 360));
    EXPECT_EQ(saw->GetSpeed(), 250);

    ASSERT_EQ(game->headPoles.size(), 1u);
    EXPECT_EQ(game->headPoles.front()->GetPosition(), CVector(900, 10, 1000));
    EXPECT_EQ(game->headPoles.front()->GetRotation(), 30);

    ASSERT_EQ(game->twitchers.size(), 1u);
    const CModel* twitcher = game->twitchers.front();
    EXPECT_EQ(twitcher->GetPosition(), CVector(1100, 20, 1200));
    EXPECT_EQ(twitcher->GetRotation(), 60);
    EXPECT_EQ(twitcher->startFrame, 1);
    EXPECT_EQ(twitcher->endFrame, 3);
    EXPECT_TRUE(twitcher->loopAnimation);
}

TEST_F(LevelStartTest, BonusLevelBuildsTriggerBoxesAndWallsWithoutStatus)
{
    StartLevelWith(3, "1 0 150 0 100 300 100 0 2\n2 500 0 -300 10 20 30 90 40\n3 10 20 30 40 50 60 0 7\n");
    ASSERT_EQ(game->walls.size(), 1u);
    EXPECT_EQ(game->walls.front()->GetStatus(), 0);
    ASSERT_EQ(game->triggerBoxes.size(), 2u);
    const CModel* teleport = game->triggerBoxes.front();
    const CModel* spawn = game->triggerBoxes.back();
    EXPECT_EQ(teleport->GetStatus(), 1);
    EXPECT_EQ(teleport->GetPosition(), CVector(500, 0, -300));
    EXPECT_EQ(teleport->GetSpeed(), 40);
    EXPECT_EQ(teleport->GetRotation(), 90);
    EXPECT_NEAR(teleport->GetDirection(), 90, 1e-3);
    EXPECT_EQ(teleport->color.b, 1);
    EXPECT_FLOAT_EQ(teleport->color.a, 0.5f);
    EXPECT_EQ(spawn->GetStatus(), 2);
    EXPECT_EQ(spawn->GetSpeed(), 7);
    EXPECT_EQ(spawn->color.g, 1);
    EXPECT_EQ(spawn->color.b, 0);
    EXPECT_FLOAT_EQ(spawn->color.a, 0.5f) << "alpha is set after the colour";
    EXPECT_TRUE(game->imps.empty());
}

TEST_F(LevelStartTest, StartingALevelTwiceLeavesNothingOfTheFirstRun)
{
    const std::string text = "1 0 150 0 100 300 100 0 2\n2 500 0 -300 0 0 0 0 0\n3 10 20 30 40 50 60 0 7\n";
    StartLevelWith(3, text);
    Pass(5);
    game->shots.push_back(new CModel());
    game->fireballs.push_back(new CModel());
    StartLevel(3);
    EXPECT_EQ(game->walls.size(), 1u);
    EXPECT_EQ(game->triggerBoxes.size(), 2u);
    EXPECT_TRUE(game->shots.empty());
    EXPECT_TRUE(game->fireballs.empty());
    EXPECT_EQ(game->playerWeapons.size(), 1u);
    EXPECT_EQ(game->soldier.child, game->playerWeapons.front());
}

TEST_F(LevelStartTest, StartingAmmunitionFollowsTheDifficultyAndTheLevel)
{
    struct Ammunition
    {
        double difficulty;
        int level;
        int bullets;
    };
    const Ammunition cases[] = {{1.5, 1, 15}, {1.0, 1, 10}, {0.5, 1, 5}, {1.5, 2, 15}, {0.5, 2, 5},
                                {1.5, 3, 75}, {1.0, 3, 50}, {0.5, 3, 25}, {0.29, 1, 2}, {0.29, 3, 14}};
    for (const Ammunition& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.difficulty << " level " << c.level);
        game->difficulty = c.difficulty;
        game->shells = 9;
        StartLevel(c.level);
        EXPECT_EQ(game->bullets, c.bullets);
        EXPECT_EQ(game->shells, 0);
        EXPECT_TRUE(game->pistolSelected);
        EXPECT_FALSE(game->shotgunSelected);
        game->NewGame();
    }
}

TEST_F(LevelStartTest, LevelTwoFromTheMenuStartsFreshAndThroughTheExitCarriesTheKit)
{
    StartLevel(1);
    game->hasShotgun = true;
    game->NewGame();
    game->difficulty = 0.5;
    StartLevel(2);
    EXPECT_EQ(game->bullets, 5);
    EXPECT_EQ(game->shells, 0);
    EXPECT_FALSE(game->hasShotgun) << "the shotgun of the previous game";

    game->NewGame();
    StartLevel(1);
    Pass(2);
    game->bullets = 37;
    game->shells = 9;
    game->hasShotgun = true;
    game->hasBlueKey = true;
    game->score = 120;
    game->healthBar.SetHealth(64);
    game->soldier.SetPosition(game->levelExit.GetX(), 0, game->levelExit.GetZ());
    Pass();
    EXPECT_EQ(game->level, 2);
    EXPECT_TRUE(game->IsRunning());
    EXPECT_EQ(game->bullets, 37);
    EXPECT_EQ(game->shells, 9);
    EXPECT_TRUE(game->hasShotgun);
    EXPECT_FALSE(game->hasBlueKey);
    EXPECT_FALSE(game->levelCompleted);
    EXPECT_EQ(game->score, 120);
    EXPECT_EQ(game->healthBar.GetHealth(), 64);
    EXPECT_EQ(game->soldier.GetPosition(), CVector(-1000, 0, 0));
}

TEST_F(LevelStartTest, FixedObjectsComeAfterTheFileWithTheShotgunLast)
{
    StartLevelWith(2, "3 0 0 0 0 0 0 0 1\n4 100 0 0 0 0 0 0 2\n");
    ASSERT_EQ(game->ammoPickups.size(), 3u);
    const CModel* gun = game->ammoPickups.back();
    EXPECT_EQ(gun->GetStatus(), 3);
    EXPECT_EQ(gun->texture.GetId(), game->shotgun.texture.GetId());
    EXPECT_EQ(gun->GetX(), -950);
    EXPECT_EQ(gun->GetZ(), 3250);
    EXPECT_EQ(gun->GetRotation(), 90);

    const int keyStatus[] = {1, 3, 2};
    const CModel* keyTemplates[] = {&game->blueKey, &game->yellowKey, &game->redKey};
    int i = 0;
    for (const CModel* key : game->keys) {
        EXPECT_EQ(key->GetStatus(), keyStatus[i]) << i;
        EXPECT_EQ(key->texture.GetId(), keyTemplates[i]->texture.GetId()) << i;
        EXPECT_EQ(key->omega.y, 100);
        i++;
    }
    EXPECT_EQ(game->keys.front()->GetPosition(), CVector(3290, 50, 400));

    EXPECT_EQ(game->blueDoor.GetPosition(), CVector(900, 140, -1900));
    EXPECT_EQ(game->blueDoor.openPosition, CVector(900, 140, -1400));
    EXPECT_EQ(game->redDoor.maxX - game->redDoor.minX, 400);
    EXPECT_EQ(game->levelExit.GetX(), -1600);
    EXPECT_EQ(game->levelExit.GetZ(), 7000);
    EXPECT_EQ(game->levelExit.maxX - game->levelExit.minX, 100);
    EXPECT_EQ(game->floor.width, 11000);
    EXPECT_EQ(game->floor.z, 1000);
    EXPECT_EQ(game->soldier.GetRotation(), 0);
}

TEST_F(LevelStartTest, DoorsStandAtTheirPlacesAndRememberWhereTheyOpenAndClose)
{
    struct DoorCase
    {
        int level;
        const char* name;
        CDoor CMyGame::*door;
        CVector position, open, closed;
    };
    const DoorCase cases[] = {
        {1, "blue", &CMyGame::blueDoor, {-2100, 140, -3400}, {-2600, 140, -3400}, {-1600, 140, -3400}},
        {1, "yellow", &CMyGame::yellowDoor, {-1800, 140, 1500}, {-1800, 140, 2000}, {-1800, 140, 1500}},
        {1, "red", &CMyGame::redDoor, {3700, 140, -1300}, {3200, 140, -1300}, {3700, 140, -1300}},
        {2, "blue", &CMyGame::blueDoor, {900, 140, -1900}, {900, 140, -1400}, {900, 140, -1900}},
        {2, "yellow", &CMyGame::yellowDoor, {1075, 140, 1240}, {1075, 140, 1900}, {1075, 140, 1240}},
        {2, "red", &CMyGame::redDoor, {125, 140, 4700}, {-225, 140, 4700}, {125, 140, 4700}},
        {3, "blue", &CMyGame::blueDoor, {-650, 140, 700}, {-650, 140, 300}, {-650, 140, 700}},
        {3, "yellow", &CMyGame::yellowDoor, {-650, -1000, 700}, {-650, 140, 300}, {-650, 140, 700}},
        {3, "red", &CMyGame::redDoor, {-650, -1000, 700}, {-650, 140, 300}, {-650, 140, 700}},
    };
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.name << " door");
        StartLevel(c.level);
        const CDoor& door = (*game).*c.door;
        EXPECT_EQ(door.GetPosition(), c.position);
        EXPECT_EQ(door.openPosition, c.open);
        EXPECT_EQ(door.closedPosition, c.closed);
        game->NewGame();
    }
}

TEST_F(LevelStartTest, MembersAreRebuiltButOpenedDoorsKeepTheirTurn)
{
    StartLevel(1);
    Pass(3);
    game->blueDoor.Open();
    game->forceField.SetSpeed(0);
    game->forceField.Rotate(33);
    game->sightProbeX.SetAlpha(10);
    Pass(3);
    const float openedTurn = game->blueDoor.GetRotation();
    StartLevel(1);
    EXPECT_EQ(game->blueDoor.GetStatus(), 0);
    EXPECT_EQ(game->blueDoor.GetSpeed(), 0);
    EXPECT_EQ(game->blueDoor.GetPosition(), CVector(-2100, 140, -3400));
    EXPECT_EQ(game->blueDoor.GetRotation(), openedTurn);
    EXPECT_EQ(game->forceField.GetRotation(), 0);
    EXPECT_EQ(game->forceField.GetSpeed(), 200);
    EXPECT_EQ(game->forceField.lastTime, 0);
    EXPECT_FLOAT_EQ(game->forceField.color.a, 0.5f);
    EXPECT_FLOAT_EQ(game->sightProbeX.color.a, 1.0f);
    EXPECT_EQ(game->sightProbeX.GetPosition(), CVector(100, 100, 100));
}

TEST_F(LevelStartTest, TheForceFieldDoesNotMoveOnItsFirstTick)
{
    StartLevelWith(1, "");
    const CVector start = game->forceField.GetPosition();
    Pass();
    EXPECT_EQ(game->forceField.GetPosition(), start);
    Pass();
    EXPECT_GT(game->forceField.GetX(), start.x);
}

TEST_F(LevelStartTest, BonusLevelHidesTwoDoorsAndKeepsTheMusic)
{
    StdoutCapture capture;
    StartLevel(3);
    EXPECT_EQ(capture.Take().find("sounds/"), std::string::npos) << "the bonus level loads no music";
    EXPECT_TRUE(Mix_Playing(game->music.channel)) << "the title music plays on";
    EXPECT_EQ(game->bullets, 50);
    EXPECT_EQ(game->yellowDoor.GetY(), -1000);
    EXPECT_EQ(game->redDoor.GetY(), -1000);
    EXPECT_EQ(game->blueDoor.GetY(), 140);
    EXPECT_FLOAT_EQ(game->forceField.color.a, 0);
    EXPECT_EQ(game->forceField.GetRotation(), 90);
    EXPECT_TRUE(game->keys.empty());
    EXPECT_TRUE(game->ammoPickups.empty());
    EXPECT_EQ(game->soldier.GetRotation(), -90);
}

namespace
{
// Megabytes of the process's resident set.
double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
} // namespace

// Every imp shares the template's key frames: a level file of 100,000 imps starts within 2 GB
// (copies of the key frames would need tens of gigabytes).
TEST_F(LevelStartTest, AHundredThousandImpsShareTheTemplatesKeyFrames)
{
    const int count = 100000;
    std::string text;
    for (int i = 0; i < count; i++) text += Imp((i % 300) * 35 - 5250, (i / 300) * 30 - 5000);
    const double before = ResidentMegabytes();
    StartLevelWith(1, text);
    const double grown = ResidentMegabytes() - before;
    ASSERT_EQ(game->imps.size(), static_cast<size_t>(count));
    EXPECT_LT(grown, 2048) << "megabytes for the level";
    for (CModel* m : {game->imps.front(), game->imps.back()}) {
        const auto* imp = dynamic_cast<const CModelMd2*>(m);
        ASSERT_NE(imp, nullptr);
        EXPECT_EQ(imp->frames.data(), game->imp.frames.data());
        EXPECT_EQ(imp->frames.size(), game->imp.frames.size());
        EXPECT_GT(imp->frames.size(), 0u);
    }
}

namespace
{
const char* const STANDALONE_LEVEL = "20 100 0 -200 3000 0 4000 0 0\n"
                                     "21 -1000 0 300 0 0 0 45 0\n"
                                     "22 1000 0 -300 150 0 0 0 0\n"
                                     "1 0 150 -850 100 300 1100 0 1\n"
                                     "23 0 140 0 75 300 600 0 1\n"
                                     "24 0 140 1000 0 0 0 0 1\n"
                                     "25 -900 50 -900 0 0 0 0 1\n"
                                     "26 -1000 0 1000 0 0 0 90 0\n"
                                     "27 -500 150 600 50 300 900 180 200\n"
                                     "28 -300 0 0 800 0 0 0 0\n"
                                     "29 0 0 0 0 0 0 0 2\n"
                                     "2 700 0 -900 0 0 0 0 0\n"
                                     "6 -200 122 -600 0 0 0 -250 300\n";
} // namespace

TEST_F(LevelStartTest, AStandaloneLevelPutsEveryObjectWhereItsRecordsSay)
{
    const std::string path = runtime.Write("levels/mine.txt", std::string(STANDALONE_LEVEL));
    StdoutCapture capture;
    ASSERT_TRUE(game->PlayLevelFile(path));
    EXPECT_NE(capture.Take().find("sounds/level2music.wav"), std::string::npos) << "music loop 2";
    EXPECT_TRUE(game->IsRunning());
    EXPECT_EQ(game->level, CUSTOM_LEVEL);
    EXPECT_EQ(game->soldier.GetPosition(), CVector(-1000, 0, 300));
    EXPECT_EQ(game->soldier.GetRotation(), 45);
    EXPECT_EQ(game->floor.x, 100);
    EXPECT_EQ(game->floor.z, -200);
    EXPECT_EQ(game->floor.width, 3000);
    EXPECT_EQ(game->floor.depth, 4000);
    EXPECT_EQ(game->levelExit.GetX(), 1000);
    EXPECT_EQ(game->levelExit.GetZ(), -300);
    EXPECT_EQ(game->levelExit.maxX - game->levelExit.minX, 150);
    EXPECT_EQ(game->blueDoor.GetPosition(), CVector(0, 140, 0));
    EXPECT_EQ(game->blueDoor.openPosition, CVector(0, 140, 1000));
    EXPECT_EQ(game->blueDoor.closedPosition, CVector(0, 140, 0));
    EXPECT_EQ(game->blueDoor.maxZ - game->blueDoor.minZ, 600);
    EXPECT_EQ(game->yellowDoor.GetY(), -1000) << "the doors the file lacks are out of reach";
    EXPECT_EQ(game->redDoor.GetY(), -1000);
    ASSERT_EQ(game->keys.size(), 1u);
    EXPECT_EQ(game->keys.front()->GetPosition(), CVector(-900, 50, -900));
    EXPECT_EQ(game->keys.front()->GetStatus(), 1);
    ASSERT_EQ(game->ammoPickups.size(), 1u);
    EXPECT_EQ(game->ammoPickups.front()->GetX(), -1000);
    EXPECT_EQ(game->ammoPickups.front()->GetZ(), 1000);
    EXPECT_EQ(game->ammoPickups.front()->GetRotation(), 90);
    EXPECT_EQ(game->forceField.GetPosition(), CVector(-500, 150, 600));
    EXPECT_EQ(game->forceField.GetSpeed(), 200);
    EXPECT_EQ(game->sawTrackMinX, -300);
    EXPECT_EQ(game->sawTrackMaxX, 500);
    EXPECT_EQ(game->walls.size(), 1u);
    EXPECT_EQ(game->walls.front()->GetStatus(), 1);
    EXPECT_EQ(game->imps.size(), 1u);
    EXPECT_EQ(game->sawBlades.size(), 1u);
    EXPECT_EQ(game->bullets, 10) << "ammunition as on level 1 at normal";

    // A blade turns back at the ends of the level's own track.
    game->sawBlades.front()->SetPosition(-301, 122, -600);
    Pass();
    EXPECT_EQ(game->sawBlades.front()->omega.z, -250);
}

TEST_F(LevelStartTest, TheExitOfAStandaloneLevelEndsTheGameWithItsStatistics)
{
    const std::string path = runtime.Write("mine.txt", std::string(STANDALONE_LEVEL));
    ASSERT_TRUE(game->PlayLevelFile(path));
    game->soldier.SetPosition(1000, 0, -300);
    Pass();
    EXPECT_TRUE(game->IsGameOverMode());
    EXPECT_TRUE(game->levelCompleted);
    EXPECT_EQ(game->level, CUSTOM_LEVEL);
}

// A level read in part is not played, although its records read so far make a level: the ones
// not read may be the walls that close it. A record left out is told once, when the level plays.
TEST_F(LevelStartTest, AStandaloneLevelReadInPartIsRefusedWithItsRecordNamed)
{
    const std::string half = runtime.Write("half.txt", std::string(STANDALONE_LEVEL) + "2 700 0 -900 0 0 0 1e3 0\n");
    StdoutCapture refused;
    EXPECT_FALSE(game->PlayLevelFile(half));
    EXPECT_EQ(refused.Take(),
              "Level file " + half + ": stops at record 14: the angle '1e3' is not an integer; it cannot be played\n");
    EXPECT_TRUE(game->IsMenuMode());
    EXPECT_EQ(game->Notice(),
              "THE CUSTOM LEVEL CANNOT START: half.txt STOPS AT RECORD 14: THE ANGLE '1E3' IS NOT AN INTEGER");

    const std::string leftOut = runtime.Write("left.txt", std::string(STANDALONE_LEVEL) + "29 0 0 0 0 0 0 0 9\n");
    StdoutCapture played;
    EXPECT_TRUE(game->PlayLevelFile(leftOut));
    const std::string log = played.Take();
    const std::string line = "Level file " + leftOut + ": record 14 names music loop 9, not 1 to 2; it is left out\n";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "told twice: " << log;
}

TEST_F(LevelStartTest, AStandaloneLevelThatCannotBePlayedLeavesTheMenu)
{
    const std::string path = runtime.Write("bad.txt", std::string("1 2"));
    StdoutCapture capture;
    EXPECT_FALSE(game->PlayLevelFile(path));
    EXPECT_EQ(capture.Take(),
              "Level file " + path + ": stops at record 1: cut short after 2 of its 9 numbers; it cannot be played\n");
    EXPECT_TRUE(game->IsMenuMode());
    EXPECT_EQ(game->Notice(),
              "THE CUSTOM LEVEL CANNOT START: bad.txt STOPS AT RECORD 1: CUT SHORT AFTER 2 OF ITS 9 NUMBERS");
    StartLevel(1);
    EXPECT_EQ(game->level, 1) << "the shipped levels play on";
    EXPECT_EQ(game->keys.size(), 3u);
}
