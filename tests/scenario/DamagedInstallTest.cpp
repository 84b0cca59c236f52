// A damaged install in the real game: one file of the runtime folder removed, cut short or filled
// with random bytes per row. The load line says why, the menu names the file below its panel (read
// back from the frame), and a level that needs a damaged model or its own damaged level file
// stays in the menu with a notice when its button is clicked; every other level starts.
#include "Scenario.h"
#include <algorithm>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace
{
enum class Damage { None, Remove, Cut, Random };

struct DamageCase
{
    const char* name;
    const char* file;    // in the runtime folder
    Damage damage;
    const char* logged;  // part of the start-up log; empty: no failure logged at all
    const char* notice;  // the menu's line, empty for none
    std::vector<int> refused;
};

const DamageCase CASES[] = {
    {"intact", "", Damage::None, "", "", {}},
    {"imp model missing", "models/Imp.md2", Damage::Remove,
     "loading... models/Imp.md2fail: no such file (No such file or directory)\n",
     "DAMAGED FILE: models/Imp.md2 - SEE THE LOG", {1, 2, 3}},
    {"soldier model cut", "models/ss-soldier.md2", Damage::Cut,
     "loading... models/ss-soldier.md2fail: the file is shorter than its header\n",
     "DAMAGED FILE: models/ss-soldier.md2 - SEE THE LOG", {1, 2, 3}},
    {"shell box model random", "models/shellbox.obj", Damage::Random, "loading... models/shellbox.obj FAIL: ",
     "DAMAGED FILE: models/shellbox.obj - SEE THE LOG", {1, 2, 3}},
    {"level 1 random", "level1.txt", Damage::Random,
     "Level file level1.txt: record 1: the code '",
     "DAMAGED FILE: level1.txt - SEE THE LOG", {1}},
    {"level 2 missing", "level2.txt", Damage::Remove,
     "Level file level2.txt: cannot be opened: no such file (No such file or directory)\n",
     "DAMAGED FILE: level2.txt - SEE THE LOG", {2}},
    {"bonus level cut", "level3.txt", Damage::Cut,
     "Level file level3.txt: record 1: cut short after 4 of its 9 numbers; reading stops there\n",
     "DAMAGED FILE: level3.txt - SEE THE LOG", {3}},
    {"hud picture random", "images/doomhud.bmp", Damage::Random,
     "loading.. images/doomhud.bmp ..ERROR: not a BMP picture (it does not start with BM)\n",
     "DAMAGED FILE: images/doomhud.bmp - SEE THE LOG", {}},
    {"imp skin cut", "models/Imp.bmp", Damage::Cut,
     "loading.. models/Imp.bmp ..ERROR: Image file ends before its pixel rows\n", "DAMAGED FILE: models/Imp.bmp - SEE THE LOG", {}},
};

void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

// Random bytes from a fixed seed, so that every run damages the file alike.
std::string RandomBytes(size_t count)
{
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// The file's folder (a link to the generated one) becomes a folder of links, so that the one file
// can be damaged without touching the generated runtime folder.
void DamageFile(const TempDir& runtime, const std::string& file, Damage damage)
{
    const fs::path path = fs::path(runtime.Path()) / file;
    const fs::path folder = path.parent_path();
    if (fs::is_symlink(folder)) {
        const fs::path source = fs::read_symlink(folder);
        fs::remove(folder);
        fs::create_directory(folder);
        for (const auto& entry : fs::directory_iterator(source))
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
    std::string bytes;
    if (damage == Damage::Cut) {
        std::vector<uint8_t> whole;
        ASSERT_EQ(ReadWholeFile(path.string(), whole), FileRead::Ok);
        bytes.assign(whole.begin(), whole.begin() + 10);
    }
    if (damage == Damage::Random) bytes = RandomBytes(4096);
    fs::remove(path);
    if (damage != Damage::Remove) runtime.Write(file, bytes);
}

// The orange of the menu's notice.
bool NoticeOrange(const uint8_t* p)
{
    return p[0] > 200 && p[1] > 100 && p[1] < 180 && p[2] < 90;
}

std::string LevelName(int level)
{
    return level == 3 ? "THE BONUS LEVEL" : "LEVEL " + std::to_string(level);
}
} // namespace

class DamagedInstallTest : public ScenarioTest, public ::testing::WithParamInterface<DamageCase>
{
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        const DamageCase& c = GetParam();
        if (c.damage != Damage::None) DamageFile(runtime, c.file, c.damage);
        StdoutCapture capture;
        Start();
        startupLog = capture.Take();
    }

    // Orange notice pixels in the dark strip between the menu's panel and its bottom edge.
    int NoticePixels()
    {
        const std::vector<uint8_t> frame = ReadFrame();
        const int w = TestApplication().width;
        int count = 0;
        for (int y = 30; y < 100; y++)
            for (int x = 0; x < w; x++) count += NoticeOrange(&frame[(size_t(y) * w + x) * 4]);
        return count;
    }

    std::string startupLog;
};

TEST_P(DamagedInstallTest, TheLogSaysWhyTheMenuNamesTheFileAndLevelsThatNeedItStayShut)
{
    const DamageCase& c = GetParam();
    if (*c.logged) {
        EXPECT_NE(startupLog.find(c.logged), std::string::npos) << startupLog;
    } else {
        for (const char* failure : {"fail", "FAIL", "ERROR", "Level file"})
            EXPECT_EQ(startupLog.find(failure), std::string::npos) << startupLog;
    }
    EXPECT_EQ(game->DamagedFilesNotice(), c.notice);
    Pass();
    if (*c.notice) {
        EXPECT_GT(NoticePixels(), 200) << "the notice is not drawn below the panel";
    } else {
        EXPECT_EQ(NoticePixels(), 0) << "a notice is drawn for an intact install";
    }

    const CSprite* const buttons[] = {&game->level1Button, &game->level2Button, &game->bonusButton};
    for (int level = 1; level <= 3; level++) {
        SCOPED_TRACE(LevelName(level));
        const bool refused = std::find(c.refused.begin(), c.refused.end(), level) != c.refused.end();
        PushClick(static_cast<int>(buttons[level - 1]->GetX()), static_cast<int>(buttons[level - 1]->GetY()));
        StdoutCapture capture;
        Pass();
        const std::string log = capture.Take();
        if (refused) {
            const std::string refusal = LevelName(level) + " CANNOT START: " + c.file + " IS DAMAGED";
            EXPECT_TRUE(game->IsMenuMode());
            EXPECT_EQ(game->Notice(), refusal);
            EXPECT_EQ(log, refusal + "\n") << "nothing of the level is built";
        } else {
            EXPECT_TRUE(game->IsRunning());
            EXPECT_EQ(game->level, level);
            EXPECT_EQ(log.find("CANNOT START"), std::string::npos) << log;
            game->NewGame();
            Pass();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedInstallTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// A picture first read after start-up (a button's highlight) is named from the moment it fails.
TEST_F(ScenarioTest, APictureThatFailsLaterIsNamedThen)
{
    DamageFile(runtime, "images/level2Press.bmp", Damage::Random);
    Start();
    EXPECT_EQ(game->DamagedFilesNotice(), "");
    PushMotion(static_cast<int>(game->level2Button.GetX()), static_cast<int>(game->level2Button.GetY()));
    StdoutCapture capture;
    Pass();
    EXPECT_EQ(capture.Take(),
              "loading.. images/level2Press.bmp ..ERROR: not a BMP picture (it does not start with BM)\n");
    EXPECT_EQ(game->DamagedFilesNotice(), "DAMAGED FILE: images/level2Press.bmp - SEE THE LOG");
    EXPECT_EQ(game->LevelRefusal(2), "") << "a picture does not shut a level";
}

// Level 1's exit leads into level 2 only when level 2 can start; otherwise level 1 ends as a
// finished game, with the statistics, and says why.
TEST_F(ScenarioTest, LevelOnesExitEndsTheGameWhenLevelTwoCannotStart)
{
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "level 2 damaged" : "level 2 intact");
        game = std::make_unique<CMyGame>();
        WriteLevel(2, damaged ? "not a level" : "");
        Start();
        StartLevelWith(1, "");
        Pass(2);
        game->soldier.SetPosition(game->levelExit.GetX(), 0, game->levelExit.GetZ());
        StdoutCapture capture;
        Pass();
        const std::string log = capture.Take();
        if (damaged) {
            EXPECT_TRUE(game->IsGameOverMode());
            EXPECT_TRUE(game->levelCompleted);
            EXPECT_EQ(game->level, 1);
            EXPECT_EQ(game->Notice(), "LEVEL 2 CANNOT START: level2.txt IS DAMAGED");
            // The line of level 1's end, then the refusal.
            EXPECT_EQ(log.rfind("level 1 (normal) completed in ", 0), 0u) << log;
            EXPECT_EQ(log.substr(log.find('\n') + 1), "LEVEL 2 CANNOT START: level2.txt IS DAMAGED\n");
        } else {
            EXPECT_TRUE(game->IsRunning());
            EXPECT_EQ(game->level, 2);
        }
    }
}
