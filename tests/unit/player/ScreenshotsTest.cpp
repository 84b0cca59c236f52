// Screenshots without a window: the row flip, the names that never overwrite, the folder choice,
// the PNG bytes decoded again, and a save into an XDG folder made of a regular file.
#include "FrameGrab.h"
#include "PlayerFiles.h"
#include "ScreenshotWriter.h"
#include "Screenshots.h"
#include "TestSupport.h"
#include <stb/stb_image.h>
#include <filesystem>
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace {

struct FlipCase
{
    const char* name;
    std::vector<uint8_t> pixels;
    size_t rowBytes;
    std::vector<uint8_t> expected;
};

struct NameCase
{
    int n;
    const char* expected;
};

}  // namespace

TEST(Screenshots, FlipRowsTable)
{
    const FlipCase cases[] = {
        {"no rows", {}, 3, {}},
        {"one row stays", {1, 2, 3}, 3, {1, 2, 3}},
        {"two rows swap", {1, 2, 3, 4, 5, 6}, 3, {4, 5, 6, 1, 2, 3}},
        {"the middle of three stays", {1, 2, 3, 4, 5, 6}, 2, {5, 6, 3, 4, 1, 2}},
        {"four rows", {1, 2, 3, 4}, 1, {4, 3, 2, 1}},
        {"no row length", {1, 2}, 0, {1, 2}},
    };
    for (const FlipCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> pixels = c.pixels;
        FlipRows(pixels, c.rowBytes);
        EXPECT_EQ(pixels, c.expected);
    }
}

TEST(Screenshots, NamesCountFromTheSecond)
{
    const NameCase cases[] = {
        {1, "rozizod-20261215-001500.png"},
        {2, "rozizod-20261215-001500-2.png"},
        {3, "rozizod-20261215-001500-3.png"},
        {12, "rozizod-20261215-001500-12.png"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(ScreenshotName("20261215-001500", c.n), c.expected) << c.n;
}

// Whatever already has a name (a file, a folder, a dangling link) is never written over.
TEST(Screenshots, FreePathSkipsEveryTakenName)
{
    TempDir dir;
    const std::string stamp = "20261215-001500";
    EXPECT_EQ(FreeScreenshotPath(dir.Path(), stamp), dir.File("rozizod-20261215-001500.png"));
    dir.Write(ScreenshotName(stamp, 1), "png");
    EXPECT_EQ(FreeScreenshotPath(dir.Path(), stamp), dir.File("rozizod-20261215-001500-2.png"));
    std::filesystem::create_directory(dir.File(ScreenshotName(stamp, 2)));
    std::filesystem::create_symlink(dir.File("gone"), dir.File(ScreenshotName(stamp, 3)));
    EXPECT_EQ(FreeScreenshotPath(dir.Path(), stamp), dir.File("rozizod-20261215-001500-4.png"));
    EXPECT_EQ(FreeScreenshotPath(dir.Path(), "20261215-001501"), dir.File("rozizod-20261215-001501.png"));
}

TEST(Screenshots, FolderTable)
{
    TempDir dir;
    const std::string pictures = dir.Path();
    const std::string file = dir.Write("plain", "not a folder");
    struct Case
    {
        const char* name;
        const char* pictures;
        std::string data;
        std::string expected;
    };
    const Case cases[] = {
        {"a pictures folder", pictures.c_str(), "/d/rozizod", pictures + "/rozizod"},
        {"unset", nullptr, "/d/rozizod", "/d/rozizod/screenshots"},
        {"empty", "", "/d/rozizod", "/d/rozizod/screenshots"},
        {"relative", "Pictures", "/d/rozizod", "/d/rozizod/screenshots"},
        {"a regular file", file.c_str(), "/d/rozizod", "/d/rozizod/screenshots"},
        {"missing", "/no/such/folder", "/d/rozizod", "/d/rozizod/screenshots"},
        {"a pictures folder without a data folder", pictures.c_str(), "", pictures + "/rozizod"},
        {"neither", nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScreenshotFolderIn(c.pictures, c.data), c.expected);
    }
}

TEST(Screenshots, PngDecodesToThePixels)
{
    RgbImage image;
    image.width = 5;
    image.height = 3;
    for (int i = 0; i < image.width * image.height * 3; i++) image.pixels.push_back(static_cast<uint8_t>(i * 17));
    const std::string png = EncodePng(image);
    ASSERT_FALSE(png.empty());
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, &channels, 3),
        stbi_image_free);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(width, 5);
    EXPECT_EQ(height, 3);
    EXPECT_EQ(channels, 3) << "no alpha channel";
    EXPECT_EQ(std::vector<uint8_t>(decoded.get(), decoded.get() + image.pixels.size()), image.pixels);
}

TEST(Screenshots, PixelsThatDoNotFitTheSizeAreNotEncoded)
{
    RgbImage image;
    image.width = 4;
    image.height = 4;
    image.pixels.assign(4 * 4 * 3 - 1, 0);
    EXPECT_EQ(EncodePng(image), "");
    image.width = 0;
    image.pixels.clear();
    EXPECT_EQ(EncodePng(image), "");
}

TEST(Screenshots, SaveWritesOneFileAndSaysWhere)
{
    TempDir dir;
    const ScopedEnvironment pictures("XDG_PICTURES_DIR", nullptr);
    const ScopedEnvironment data("XDG_DATA_HOME", dir.Path().c_str());
    RgbImage image;
    image.width = 2;
    image.height = 2;
    image.pixels.assign(12, 200);
    StdoutCapture capture;
    const std::string notice = SaveScreenshot(image);
    const std::string log = capture.Take();
    EXPECT_EQ(notice, "screenshot saved");
    const std::string folder = dir.File("rozizod/screenshots");
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().string());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(log, "screenshot " + names[0] + ": saved\n");
}

TEST(Screenshots, AFolderThatCannotBeMadeLogsOneLine)
{
    TempDir dir;
    const std::string file = dir.Write("plain", "not a folder");
    const ScopedEnvironment pictures("XDG_PICTURES_DIR", nullptr);
    const ScopedEnvironment data("XDG_DATA_HOME", file.c_str());
    RgbImage image;
    image.width = 1;
    image.height = 1;
    image.pixels.assign(3, 0);
    StdoutCapture capture;
    const std::string notice = SaveScreenshot(image);
    const std::string log = capture.Take();
    EXPECT_EQ(notice, "screenshot failed: " + file + " is not a folder");
    EXPECT_EQ(log.rfind("screenshot " + file + "/rozizod/screenshots/rozizod-", 0), 0u) << log;
    EXPECT_NE(log.find(": " + file + " is not a folder\n"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
}


// Frames handed to the writer are saved on its thread, each with its log line; the save leaves its
// notice for the game thread, and the writer saves every waiting frame before it goes.
TEST(Screenshots, TheWriterSavesEveryFrameOffTheCaller)
{
    TempDir dir;
    const ScopedEnvironment pictures("XDG_PICTURES_DIR", nullptr);
    const ScopedEnvironment data("XDG_DATA_HOME", dir.Path().c_str());
    RgbImage image;
    image.width = 300;
    image.height = 200;
    image.pixels.assign(300 * 200 * 3, 90);
    StdoutCapture capture;
    std::string notice;
    {
        CScreenshotWriter writer;
        EXPECT_EQ(writer.TakeNotice(), "") << "nothing saved yet";
        for (int i = 0; i < 3; i++) writer.Queue(image);
        for (int i = 0; i < 500 && notice.empty(); i++) {
            notice = writer.TakeNotice();
            if (notice.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    EXPECT_EQ(notice, "screenshot saved");
    const std::string log = capture.Take();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("rozizod/screenshots")))
        names.push_back(entry.path().string());
    ASSERT_EQ(names.size(), 3u) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
    for (const std::string& name : names) EXPECT_NE(log.find("screenshot " + name + ": saved\n"), std::string::npos);
}
