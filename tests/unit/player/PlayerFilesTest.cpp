// The player-files unit: the XDG folders, the atomic write (killed mid-save, into a read-only
// folder, onto a full disk, under a file) and keeping a bad file. The mounts need root: without
// it those tests are skipped.
#include "PlayerFiles.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "TestSupport.h"
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

size_t EntriesIn(const std::string& dir)
{
    size_t count = 0;
    for (auto it = fs::directory_iterator(dir); it != fs::directory_iterator(); ++it) count++;
    return count;
}

struct FolderCase
{
    const char* name;
    const char* value;
    const char* home;
    std::string expected;
};

}  // namespace

TEST(PlayerFiles, XdgFolderTable)
{
    const FolderCase cases[] = {
        {"absolute variable", "/srv/cfg", "/home/p", "/srv/cfg/rozizod"},
        {"unset", nullptr, "/home/p", "/home/p/.config/rozizod"},
        {"empty", "", "/home/p", "/home/p/.config/rozizod"},
        {"relative", "cfg", "/home/p", "/home/p/.config/rozizod"},
        {"absolute without a home", "/srv/cfg", nullptr, "/srv/cfg/rozizod"},
        {"neither", nullptr, nullptr, ""},
        {"relative, empty home", "cfg", "", ""},
        {"relative home", nullptr, "home/p", ""},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(XdgFolder(c.value, c.home, ".config"), c.expected);
    }
}

TEST(PlayerFiles, FoldersFromTheEnvironment)
{
    const ScopedEnvironment home("HOME", "/home/p");
    const ScopedEnvironment config("XDG_CONFIG_HOME", "/x/config");
    const ScopedEnvironment data("XDG_DATA_HOME", "not/absolute");
    EXPECT_EQ(ConfigFolder(), "/x/config/rozizod");
    EXPECT_EQ(DataFolder(), "/home/p/.local/share/rozizod");
}

TEST(PlayerFiles, WriteMakesTheFoldersAndLeavesOnlyTheFile)
{
    TempDir dir;
    const std::string path = dir.File("a/b/settings.cfg");
    ASSERT_EQ(WriteFileAtomically(path, "first\n"), "");
    ASSERT_EQ(WriteFileAtomically(path, "second\n"), "");
    EXPECT_EQ(FileText(path), "second\n");
    EXPECT_EQ(EntriesIn(dir.File("a/b")), 1u) << "no temporary file is left";
    struct stat info;
    ASSERT_EQ(stat(dir.File("a").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// A child saves two contents in turn as fast as it can and is killed at a random moment, again and
// again: the file always holds one of them whole.
TEST(PlayerFiles, KilledWhileSavingLeavesTheOldOrTheNewFile)
{
    TempDir dir;
    const std::string path = dir.File("rozizod/settings.cfg");
    const std::string old(20000, 'o');
    const std::string fresh = std::string(30000, 'n') + "\n";
    ASSERT_EQ(WriteFileAtomically(path, old), "");
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(0, 20000);
    int sawNew = 0;
    const int ROUNDS = 60;
    for (int round = 0; round < ROUNDS; round++) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                WriteFileAtomically(path, fresh);
                WriteFileAtomically(path, old);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string now = FileText(path);
        ASSERT_TRUE(now == old || now == fresh) << "round " << round << ": " << now.size() << " bytes";
        sawNew += now == fresh;
    }
    // Both contents turn up, so the kills landed at different moments of the saves.
    EXPECT_GT(sawNew, 0);
    EXPECT_LT(sawNew, ROUNDS);
}

TEST(PlayerFiles, FolderUnderARegularFileGivesAReason)
{
    TempDir dir;
    const std::string file = dir.Write("plain", "a file, not a folder");
    const std::string reason = WriteFileAtomically(file + "/rozizod/settings.cfg", "x");
    EXPECT_EQ(reason, file + " is not a folder");
    EXPECT_EQ(FileText(file), "a file, not a folder");
}

// A read-only tmpfs (a mount, since root passes any permission bits): the save logs one line and
// the settings stay in memory.
TEST(PlayerFiles, ReadOnlyFolderLogsAndGoesOn)
{
    TempDir dir;
    TmpfsMount readOnly(dir.Path(), "ro,size=16k");
    if (!readOnly.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const std::string path = dir.File("rozizod/settings.cfg");
    EXPECT_EQ(WriteFileAtomically(path, "x"),
              "cannot make the folder " + dir.File("rozizod") + " (Read-only file system)");
    Settings settings;
    settings.difficulty = 2;
    StdoutCapture capture;
    EXPECT_FALSE(SaveSettings(path, settings));
    EXPECT_EQ(capture.Take(), "settings " + path + ": cannot save the settings: cannot make the folder " +
                                  dir.File("rozizod") +
                                  " (Read-only file system); the game goes on with them in memory\n");
    EXPECT_EQ(settings.difficulty, 2);
}

// The folder and an old file are there, but the disk became read-only: the old file stays.
TEST(PlayerFiles, ReadOnlyFolderKeepsTheOldFile)
{
    TempDir dir;
    TmpfsMount disk(dir.Path(), "size=16k");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const std::string path = dir.File("rozizod/settings.cfg");
    ASSERT_EQ(WriteFileAtomically(path, "difficulty = easy\n"), "");
    ASSERT_TRUE(disk.RemountReadOnly());
    EXPECT_EQ(WriteFileAtomically(path, "difficulty = hard\n"),
              "cannot create a file in " + dir.File("rozizod") + " (Read-only file system)");
    EXPECT_EQ(FileText(path), "difficulty = easy\n");
}

// A tiny tmpfs filled up: the save fails with the system's reason, the old file stays whole and
// no temporary file is left.
TEST(PlayerFiles, FullDiskLogsAndKeepsTheOldFile)
{
    TempDir dir;
    TmpfsMount tiny(dir.Path(), "size=16k");
    if (!tiny.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const std::string path = dir.File("settings.cfg");
    ASSERT_EQ(WriteFileAtomically(path, "difficulty = easy\n"), "");
    {
        std::ofstream filler(dir.File("filler"), std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 64 && filler.write(block.data(), block.size()); i++) filler.flush();
    }
    Settings settings;
    settings.lines.assign(400, "# a comment long enough to need a block of its own");
    StdoutCapture capture;
    EXPECT_FALSE(SaveSettings(path, settings));
    EXPECT_EQ(capture.Take(), "settings " + path +
                                  ": cannot save the settings: cannot write (No space left on device); the game "
                                  "goes on with them in memory\n");
    EXPECT_EQ(FileText(path), "difficulty = easy\n");
    EXPECT_EQ(EntriesIn(dir.Path()), 2u) << "only the settings and the filler";
}

TEST(PlayerFiles, BadFilesAreKeptUnderNamesOfTheirOwn)
{
    TempDir dir;
    const std::string path = dir.Write("settings.cfg", "first bad");
    StdoutCapture capture;
    ASSERT_TRUE(KeepBadFile(path, "settings", "it is broken"));
    dir.Write("settings.cfg", "second bad");
    ASSERT_TRUE(KeepBadFile(path, "settings", "it is broken"));
    std::istringstream log(capture.Take());
    std::vector<std::string> kept;
    for (std::string line; std::getline(log, line);) {
        const std::string start = "settings " + path + ": it is broken; kept as ";
        ASSERT_EQ(line.rfind(start, 0), 0u) << line;
        kept.push_back(line.substr(start.size()));
    }
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_EQ(FileText(kept[0]), "first bad");
    EXPECT_EQ(FileText(kept[1]), "second bad");
    EXPECT_EQ(kept[0].rfind(path + ".bad-", 0), 0u);
    EXPECT_FALSE(fs::exists(path));
}
