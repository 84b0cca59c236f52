// Each level played through by the autopilot with the real rules, from the menu (a click on the
// difficulty, a click on the level) to the level's exit, without dying: level 1 and level 2 at each
// difficulty, the bonus level once per door the trap may show. The log of what it did (goals,
// kills, damage, keys and doors) is printed so that a failing level can be tuned. Every run is
// recorded as a demo; `make demos` runs them into tests/demos/ (the folder ROZIZOD_DEMO_DIR
// names), and the suite replays those demos instead of playing.
#include "Autopilot.h"
#include "DemoRecorder.h"
#include "LevelLayout.h"
#include "RecordKeeper.h"
#include "Scenario.h"
#include "TestServices.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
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
    // Played by pad rather than by the keyboard and mouse (the menu still by the mouse).
    bool byPad = false;
};

// The run's demo name: "level1", "level2-hard", "bonus-pick2".
std::string DemoName(const PlayRun& run)
{
    if (run.level == 3) return "bonus-pick" + std::to_string(run.trapPick);
    const std::string name = "level" + std::to_string(run.level) + (run.byPad ? "-pad" : "");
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
        app().SetFrameRate(FRAME_RATE_TICKS);
        ScenarioTest::TearDown();
    }

    // Draws a frame half-way between every two ticks of the play, as a game at 60 frames a second
    // does.
    void DrawFramesBetweenTicks()
    {
        app().SetFrameRate(60);
        framesBetweenTicks = true;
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

    DemoHeader HeaderFor(const PlayRun& run)
    {
        DemoHeader header;
        header.gameVersion = "autopilot";
        header.width = static_cast<uint16_t>(app().width);
        header.height = static_cast<uint16_t>(app().height);
        header.seed = SeedFor(run);
        header.keyBindings = KeyCodes(game->keyBindings);
        return header;
    }

    // From the menu to the level's exit with `recorder` as the input, which passes the autopilot's
    // real X input on to the game.
    void PlayThrough(const PlayRun& run, CDemoRecorder& recorder)
    {
        const int level = run.level;
        app().SetInput(&recorder);
        std::srand(SeedFor(run));
        Start();
        XInput input;
        Click(input, DIFFICULTY_BUTTONS[run.difficulty]);
        Click(input, LEVEL_BUTTONS[level - 1]);
        ASSERT_TRUE(game->IsRunning() && game->level == level) << "the menu did not start the level";
        ASSERT_EQ(game->difficulty, DIFFICULTY_FACTORS[run.difficulty]);
        // The autopilot aims through the scene's matrices: one pass draws the level first.
        Pass();
        std::unique_ptr<VirtualPad> pad;
        std::unique_ptr<PilotHands> hands;
        if (run.byPad) {
            pad = std::make_unique<VirtualPad>();
            ASSERT_TRUE(pad->Attached()) << "this SDL 2 attaches no virtual pad";
            hands = std::make_unique<PadHands>(*pad);
        } else {
            hands = std::make_unique<KeyboardAndMouse>(input);
        }
        Autopilot pilot(*game, *hands);
        int passes = 0;
        while (!Finished(level) && game->soldier.GetStatus() == 0 &&
               passes < TIME_LIMIT_SECONDS * PASSES_PER_SECOND) {
            pilot.Step();
            Pass();
            if (framesBetweenTicks) app().DrawFrameBetweenTicks(0.5f);
            passes++;
        }
        recorder.Close();
        std::cout << DemoName(run) << " after " << passes / PASSES_PER_SECOND << " s of play, lowest health "
                  << pilot.LowestHealth() << ", " << pilot.Kills() << " imps killed, " << recorder.Passes()
                  << " passes recorded:\n";
        for (const std::string& line : pilot.Log()) std::cout << "  " << line << "\n";
        EXPECT_TRUE(Finished(level)) << "the level was not finished";
        EXPECT_GT(pilot.LowestHealth(), 0) << "the player died";
        if (level == 3) {
            const CDoor* doors[DOOR_COUNT] = {&game->blueDoor, &game->yellowDoor, &game->redDoor};
            const int shown = BonusPickLayout(run.trapPick).shownDoor;
            EXPECT_EQ(doors[shown]->GetStatus(), 1) << "the trap's door was not opened";
        }
    }

private:
    bool framesBetweenTicks = false;
};

class RecordRunTest : public PlaythroughTest
{
};

// Hands every recorded pass to the keeper of the records, as a live game's recorder does.
class CPassKeeper : public CDemoRecorder
{
public:
    explicit CPassKeeper(CRecordKeeper& recordKeeper) : keeper(recordKeeper) {}
    void EndPass(CGame& game, bool ticked) override
    {
        CDemoRecorder::EndPass(game, ticked);
        keeper.PassRecorded(*this, 0);
    }

private:
    CRecordKeeper& keeper;
};

RecordsReadResult ReadRecordsText(const std::string& text)
{
    return ReadRecords(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST_P(PlaythroughTest, TheAutopilotFinishesTheLevelAlive)
{
    const PlayRun& run = GetParam();
    const DemoHeader header = HeaderFor(run);
    CDemoRecorder recorder;
    ASSERT_TRUE(recorder.Open(DemoPath(run), header)) << DemoPath(run);
    PlayThrough(run, recorder);
    EXPECT_FALSE(recorder.Failed());
}

// A bonus run played with the player's records kept, as a live game keeps them, and with frames
// drawn between its ticks: the table is written with the run's figures, and the run's demo, saved
// beside it, replays through the real binary, one frame a tick, to the same time and score; neither
// replay mode touches the records.
TEST_F(RecordRunTest, TheRecordsOfABonusRunAndTheirDemo)
{
    TempDir data;
    ScopedEnvironment dataHome("XDG_DATA_HOME", data.Path().c_str());
    const PlayRun run{3, 0, NORMAL};
    CRecordKeeper keeper(RecordsPath());
    CTestServices services;
    services.levelEnded = [&keeper](const LevelRun& ended) { return keeper.LevelEnded(ended); };
    game->services = &services;
    CPassKeeper recorder(keeper);
    recorder.KeepInMemory(HeaderFor(run), RECORD_DEMO_MAX_BYTES);
    DrawFramesBetweenTicks();
    PlayThrough(run, recorder);

    const std::string folder = data.File("rozizod");
    const RecordsReadResult table = ReadRecordsText(FileText(folder + "/records.cfg"));
    ASSERT_EQ(table.refusal, "");
    const RecordEntry& entry = table.table.At(3, NORMAL);
    EXPECT_EQ(entry.completions, 1);
    EXPECT_EQ(entry.fastestTicks, game->lastRun.ticks);
    EXPECT_EQ(entry.bestScore, game->lastRun.score);
    EXPECT_GT(entry.fastestTicks, 0u);
    EXPECT_TRUE(game->lastBeaten.fastest);
    const std::string demo = folder + "/records/bonus-normal-fastest.dem";
    ASSERT_TRUE(std::filesystem::exists(demo));
    EXPECT_EQ(std::filesystem::exists(folder + "/records/bonus-normal-score.dem"), entry.bestScore > 0);

    // The statistics screen says which records the run beat: "NEW RECORD" in yellow on the line of
    // figures under the picture, gone when the same screen shows a run that beat none.
    const auto yellowUnderThePicture = [this] {
        Pass();
        const std::vector<uint8_t> frame = ReadFrame();
        int count = 0;
        for (int y = 102; y < 126; y++)
            for (int x = 0; x < 900; x++) {
                const uint8_t* p = &frame[(static_cast<size_t>(y) * 900 + x) * 4];
                count += p[0] > 220 && p[1] > 220 && p[2] < 60;
            }
        return count;
    };
    const int withRecords = yellowUnderThePicture();
    const RecordsBeaten beaten = game->lastBeaten;
    game->lastBeaten = RecordsBeaten();
    const int without = yellowUnderThePicture();
    game->lastBeaten = beaten;
    EXPECT_GT(withRecords, without + 200) << withRecords << " yellow pixels with records, " << without << " without";

    const std::string records = FileText(folder + "/records.cfg");
    const std::string expected = LevelRunSummary(game->lastRun);
    for (const char* mode : {"--playdemo", "--timedemo"}) {
        SCOPED_TRACE(mode);
        const std::string log = data.File("replay.log");
        const std::string command = "cd " + std::string(RUNTIME_DATA_DIR) + " && XDG_DATA_HOME=" + data.Path() +
                                    " " + ROZIZOD_BINARY + " --nosound " + mode + " " + demo + " > " + log + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << FileText(log);
        EXPECT_NE(FileText(log).find("\n" + expected + "\n"), std::string::npos) << expected << "\n" << FileText(log);
        EXPECT_EQ(FileText(folder + "/records.cfg"), records) << "a replay writes no record";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder + "/records"),
                                std::filesystem::directory_iterator()),
                  entry.bestScore > 0 ? 2 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaythroughTest,
                         ::testing::Values(PlayRun{1, 0, NORMAL}, PlayRun{2, 0, NORMAL}, PlayRun{3, 0, NORMAL},
                                           PlayRun{3, 1, NORMAL}, PlayRun{3, 2, NORMAL}, PlayRun{1, 0, EASY},
                                           PlayRun{2, 0, EASY}, PlayRun{1, 0, HARD}, PlayRun{2, 0, HARD},
                                           PlayRun{1, 0, NORMAL, true}),
                         [](const ::testing::TestParamInfo<PlayRun>& info) {
                             std::string name = DemoName(info.param);
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });
