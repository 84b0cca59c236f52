// The files of the MY LEVELS screen: real folders in a temp folder, listed by name with the level
// check's mark for each.
#include "LevelList.h"
#include "LevelFile.h"
#include "TestSupport.h"
#include <fstream>
#include <sstream>

namespace
{
std::string TutorialText()
{
    std::ifstream in(std::string(LEVEL_SOURCE_DIR) + "/levels/tutorial.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Names(const LevelListing& listing)
{
    std::vector<std::string> names;
    for (const ListedLevel& level : listing.levels) names.push_back(level.name);
    return names;
}
} // namespace

TEST(LevelList, FilesOfBothFoldersByName)
{
    TempDir mine, shipped;
    mine.Write("zeta.txt", TutorialText());
    mine.Write("Alpha.txt", TutorialText());
    mine.Write("notes.md", "not listed");
    mine.Write("level.txt.bak", "not listed");
    mine.Write("folder.txt/inside.txt", "a folder is not a level");
    shipped.Write("tutorial.txt", TutorialText());
    shipped.Write("zeta.txt", "the shipped zeta");
    const LevelListing listing = ListLevelFiles({mine.Path(), shipped.Path(), mine.File("missing")});
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"Alpha.txt", "tutorial.txt", "zeta.txt", "zeta.txt"}));
    EXPECT_EQ(listing.levels[2].path, mine.File("zeta.txt")) << "a name in both folders: the player's first";
    EXPECT_EQ(listing.levels[3].path, shipped.File("zeta.txt"));
    EXPECT_EQ(listing.levels[1].bytes, TutorialText().size());
    EXPECT_EQ(listing.notListed, 0u);

    TempDir empty;
    EXPECT_TRUE(ListLevelFiles({empty.Path()}).levels.empty());
    EXPECT_TRUE(ListLevelFiles({empty.File("missing")}).levels.empty());
    EXPECT_TRUE(ListLevelFiles({}).levels.empty());
}

TEST(LevelList, ListCappedWithTheRestCounted)
{
    TempDir dir;
    for (size_t i = 0; i < MAX_LISTED_LEVELS + 3; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "l%04zu.txt", i);
        dir.Write(name, "");
    }
    const LevelListing listing = ListLevelFiles({dir.Path()});
    ASSERT_EQ(listing.levels.size(), MAX_LISTED_LEVELS);
    EXPECT_EQ(listing.levels.back().name, "l0499.txt");
    EXPECT_EQ(listing.notListed, 3u);
}

TEST(LevelList, MarksTable)
{
    const std::string tutorial = TutorialText();
    struct Case
    {
        const char* name;
        std::string text;
        bool refused;
        std::string reason;
        bool hashed;
    } cases[] = {
        {"the tutorial", tutorial, false, "", true},
        {"a level the check refuses", tutorial + "2 0 0 -850 0 0 0 0 0\n", true,
         "imp of record 21 at (0, -850) is inside the wall of record 8", true},
        {"not a level", "walls and imps\n", true, "record 1: the code 'walls' is not an integer; reading stops there, before any record", true},
        {"a level read in part", tutorial + "2 0 0 x 0 0 0 0 0\n2 700 0 -900 0 0 0 0 0\n", true,
         "record 21: the z 'x' is not an integer; reading stops there, and the check covers only records 1 to 20", true},
        {"an empty file", "", true, "has no floor", true},
        {"too large to check here", tutorial + std::string(MAX_CHECKED_LEVEL_BYTES, ' '), false,
         "not checked here: larger than 256 KB (rozizod --check-level checks it)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("level.txt", c.text);
        const LevelListing listing = ListLevelFiles({dir.Path()});
        ASSERT_EQ(listing.levels.size(), 1u);
        StdoutCapture capture;
        const LevelMark mark = MarkListedLevel(listing.levels[0]);
        capture.Take();
        EXPECT_EQ(mark.refused, c.refused);
        EXPECT_EQ(mark.reason, c.reason);
        EXPECT_EQ(mark.hashed, c.hashed);
        if (c.hashed) {
            EXPECT_EQ(mark.hash, LevelContentHash(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size()));
        }
    }
    // A file gone between the listing and its check.
    TempDir dir;
    dir.Write("gone.txt", tutorial);
    const LevelListing listing = ListLevelFiles({dir.Path()});
    std::remove(dir.File("gone.txt").c_str());
    const LevelMark gone = MarkListedLevel(listing.levels[0]);
    EXPECT_TRUE(gone.refused);
    EXPECT_EQ(gone.reason, "cannot be opened: no such file (No such file or directory)");
}
