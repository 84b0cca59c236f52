// The asset generator as the build runs it: every file is written, and two runs give the same bytes.
#include "GeneratedAssets.h"
#include "ImageReaders.h"
#include "TestSupport.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/resource.h>

namespace {

// Every file below `dir`, by its path relative to `dir`, with its bytes.
std::map<std::string, std::vector<uint8_t>> Contents(const std::string& dir)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::vector<uint8_t> bytes;
        EXPECT_EQ(ReadWholeFile(entry.path().string(), bytes), FileRead::Ok);
        files[std::filesystem::relative(entry.path(), dir).string()] = bytes;
    }
    return files;
}

int RunGenerator(const std::string& dir) { return std::system((std::string(ASSETGEN_PATH) + " " + dir).c_str()); }

// Processor time used by finished child processes so far, in seconds: unlike the wall clock it
// does not grow when other programs share the machine.
double ChildCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

TEST(AssetGenerator, TwoRunsWriteTheSameBytesQuickly)
{
    TempDir first, second;
    const double before = ChildCpuSeconds();
    ASSERT_EQ(RunGenerator(first.Path()), 0);
    EXPECT_LT(ChildCpuSeconds() - before, 10.0);
    ASSERT_EQ(RunGenerator(second.Path()), 0);

    const auto a = Contents(first.Path()), b = Contents(second.Path());
    for (const std::string& name : GeneratedPictures()) EXPECT_EQ(a.count("images/" + name), 1u) << name;
    for (const std::string& name : GeneratedEffects()) EXPECT_EQ(a.count("sounds/" + name), 1u) << name;
    for (const std::string& name : GeneratedMusic()) EXPECT_EQ(a.count("sounds/" + name), 1u) << name;
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_EQ(b.count(name), 1u) << name;
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between two runs";
    }
}

TEST(AssetGenerator, FailsWithoutAWritableFolder)
{
    TempDir dir;
    const std::string aFile = dir.Write("plain.txt", std::string("not a folder"));
    // No folder given, and a folder that cannot be made (below a plain file): a failing exit code.
    for (const std::string& arguments : {std::string(), aFile + "/data"})
        EXPECT_NE(std::system((std::string(ASSETGEN_PATH) + " " + arguments + " 2>/dev/null").c_str()), 0) << arguments;
}
