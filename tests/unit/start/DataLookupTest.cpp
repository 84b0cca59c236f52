#include "DataLookup.h"
#include "TestSupport.h"
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A folder holding the folders that mark the game's runtime folder.
void MakeDataFolder(const TempDir& root, const std::string& relative)
{
    for (const char* folder : {"images", "models", "sounds"})
        fs::create_directories(root.File(relative + "/" + folder));
}

std::vector<std::string> Dirs(const std::vector<DataPlace>& places)
{
    std::vector<std::string> dirs;
    for (const DataPlace& place : places) dirs.push_back(place.dir);
    return dirs;
}

// Sets or clears ROZIZOD_DATA for one test and restores the previous value.
class ScopedDataVariable
{
public:
    explicit ScopedDataVariable(const char* value)
    {
        const char* old = std::getenv("ROZIZOD_DATA");
        had = old != nullptr;
        if (had) previous = old;
        if (value) setenv("ROZIZOD_DATA", value, 1);
        else unsetenv("ROZIZOD_DATA");
    }
    ~ScopedDataVariable()
    {
        if (had) setenv("ROZIZOD_DATA", previous.c_str(), 1);
        else unsetenv("ROZIZOD_DATA");
    }

private:
    bool had;
    std::string previous;
};

}  // namespace

TEST(DataLookup, PlacesInOrderTable)
{
    struct Case
    {
        const char* name;
        const char* option;
        const char* environment;
        const char* programDir;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"option only", "/opt/data", "/env/data", "/usr/games", {"/opt/data"}},
        {"environment when no option", "", "/env/data", "/usr/games", {"/env/data"}},
        {"installed under /usr/games", "", "", "/usr/games",
         {"/usr/games/data", "/usr/share/rozizod", "/usr/share/games/rozizod", "/home/me"}},
        {"installed under a prefix", "", "", "/tmp/p/bin",
         {"/tmp/p/bin/data", "/tmp/p/share/rozizod", "/tmp/p/share/games/rozizod", "/home/me"}},
        {"program folder unknown", "", "", "", {"/home/me"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Dirs(DataPlaces(c.option, c.environment, c.programDir, "/home/me")), c.expected);
    }
}

TEST(DataLookup, FolderCountsOnlyWithItsThreeFolders)
{
    TempDir root;
    MakeDataFolder(root, "whole");
    for (const char* folder : {"images", "sounds"}) fs::create_directories(root.File("no-models/" + std::string(folder)));
    for (const char* folder : {"images", "models"})
        fs::create_directories(root.File("sounds-is-file/" + std::string(folder)));
    root.Write("sounds-is-file/sounds", std::string("1\n"));

    // The files inside do not count: a damaged install is found, and its damage named later.
    EXPECT_TRUE(HoldsGameData(root.File("whole")));
    for (const char* dir : {"no-models", "sounds-is-file", "absent"})
        EXPECT_FALSE(HoldsGameData(root.File(dir))) << dir;
}

TEST(DataLookup, FirstMatchWins)
{
    TempDir root;
    MakeDataFolder(root, "second");
    MakeDataFolder(root, "third");
    const std::vector<DataPlace> places = {
        {root.File("first"), "a"}, {root.File("second"), "b"}, {root.File("third"), "c"}};
    EXPECT_EQ(FindGameData(places), 1);
    EXPECT_EQ(FindGameData({{root.File("first"), "a"}}), -1);
}

TEST(DataLookup, MessageNamesEveryPlaceAndTheWayOut)
{
    const std::vector<DataPlace> places = DataPlaces("", "", "/usr/games", "/home/me");
    const std::string message = NoDataMessage(places);
    EXPECT_EQ(message.rfind("rozizod: ", 0), 0u);
    for (const DataPlace& place : places) EXPECT_NE(message.find(place.dir), std::string::npos) << place.dir;
    for (const char* hint : {"images/", "models/", "sounds/", "--data DIR", "ROZIZOD_DATA"})
        EXPECT_NE(message.find(hint), std::string::npos) << hint;
}

TEST(DataLookup, ProgramDirIsTheTestProgramsFolder)
{
    const std::string dir = ProgramDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::is_regular_file(fs::path(dir) / "unit_tests")) << dir;
}

TEST(DataLookup, EnterChangesIntoTheChosenFolder)
{
    TempDir root;
    MakeDataFolder(root, "by-option");
    MakeDataFolder(root, "by-variable");
    ScopedWorkingDir stay(root.Path());
    const ScopedDataVariable variable(root.File("by-variable").c_str());
    std::string error;

    ASSERT_TRUE(EnterGameData(root.File("by-option"), error)) << error;
    EXPECT_EQ(fs::current_path(), fs::canonical(root.File("by-option")));

    ASSERT_TRUE(EnterGameData("", error)) << error;
    EXPECT_EQ(fs::current_path(), fs::canonical(root.File("by-variable")));
}

TEST(DataLookup, EnterFallsBackToTheCurrentFolder)
{
    TempDir root;
    MakeDataFolder(root, "here");
    ScopedWorkingDir stay(root.File("here"));
    const ScopedDataVariable variable(nullptr);
    std::string error;
    ASSERT_TRUE(EnterGameData("", error)) << error;
    EXPECT_EQ(fs::current_path(), fs::canonical(root.File("here")));
}

TEST(DataLookup, EnterWithoutDataStaysAndExplains)
{
    TempDir root;
    MakeDataFolder(root, "elsewhere");
    ScopedWorkingDir stay(root.Path());
    const ScopedDataVariable variable(root.File("elsewhere").c_str());
    std::string error;
    EXPECT_FALSE(EnterGameData(root.File("missing"), error));
    EXPECT_EQ(fs::current_path(), fs::canonical(root.Path()));
    EXPECT_NE(error.find(root.File("missing") + " (--data)"), std::string::npos) << error;
    EXPECT_EQ(error.find("elsewhere"), std::string::npos) << "an explicit folder is not replaced: " << error;
}
