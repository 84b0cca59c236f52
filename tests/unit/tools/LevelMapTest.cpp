// The level map picture: things land where the level puts them, in their legend colours, and the
// PNG written reads back the same.
#include "LevelMap.h"
#include "PixelFont.h"
#include "TestSupport.h"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <fstream>

namespace {

LevelScene CommittedScene(int level)
{
    return BuildLevelScene(level, ReadLevelFile(std::string(LEVEL_SOURCE_DIR) + "/level" + std::to_string(level) + ".txt"));
}

bool Same(Rgb a, Rgb b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

std::string Text(Rgb c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

} // namespace

TEST(LevelMap, ThingsLandWhereTheLevelPutsThemTable)
{
    const struct { const char* name; int level; float x, z; Rgb color; } cases[] = {
        {"exit", 3, -1800, -760, {0, 0, 255}},
        {"start, behind its heading arrow", 3, -1000, -30, {0, 190, 0}},
        {"perimeter wall", 3, 0, -1925, {24, 24, 24}},
        {"white trap door, closed", 3, -650, 700, {255, 255, 255}},
        {"open floor", 3, 1000, 1000, {196, 186, 160}},
        {"blue door, closed", 1, -2100, -3400, {40, 90, 255}},
        {"wall removed by the blue door", 1, -2100, -3475, {20, 45, 127}},
        {"yellow key", 1, -3600, 3600, {250, 220, 30}},
        {"red door, closed", 2, 125, 4700, {235, 40, 40}},
    };
    const int mapPixels = 500;
    for (int level = 1; level <= 3; level++) {
        const LevelScene scene = CommittedScene(level);
        const Canvas map = DrawLevelMap(scene, mapPixels);
        const MapProjection at = ProjectionFor(scene, mapPixels);
        for (const auto& c : cases) {
            if (c.level != level) continue;
            SCOPED_TRACE(c.name);
            const Rgb got = map.Pixel(int(at.X(c.x)), int(at.Y(c.z)));
            EXPECT_TRUE(Same(got, c.color)) << Text(got) << " instead of " << Text(c.color);
        }
    }
}

TEST(LevelMap, ForceFieldTrackTintsTheFloorRed)
{
    const LevelScene scene = CommittedScene(1);
    const Canvas map = DrawLevelMap(scene, 500);
    const MapProjection at = ProjectionFor(scene, 500);
    const Rgb track = map.Pixel(int(at.X(-3000)), int(at.Y(1400)));
    const Rgb floor = map.Pixel(int(at.X(-3000)), int(at.Y(700)));
    EXPECT_GT(track.r, track.g + 60) << Text(track);
    EXPECT_TRUE(Same(floor, {196, 186, 160})) << Text(floor);
}

TEST(LevelMap, PngReadsBackSmall)
{
    TempDir dir;
    const Canvas map = DrawLevelMap(CommittedScene(2));
    const std::string path = dir.File("level2.png");
    ASSERT_TRUE(map.WritePng(path));
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    EXPECT_LT(file.tellg(), 300 * 1024);
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, map.Width());
    EXPECT_EQ(h, map.Height());
    const int x = w / 3, y = h / 2;
    const Rgb expected = map.Pixel(x, y);
    const unsigned char* p = pixels + (size_t(y) * w + x) * 3;
    EXPECT_TRUE(Same({p[0], p[1], p[2]}, expected));
    stbi_image_free(pixels);
    EXPECT_FALSE(map.WritePng(dir.File("missing/folder/map.png")));
}

TEST(LevelMap, PixelFontDrawsGlyphRows)
{
    Canvas canvas(40, 20, {0, 0, 0});
    const Rgb white = {255, 255, 255};
    EXPECT_EQ(DrawText(canvas, 2, 3, "i?", white), 2 + TextWidth("i?"));
    EXPECT_EQ(TextWidth("AB", 2), 24);
    // "I": top row .###. and a stem in the middle column; "?" is not in the font and stays blank.
    const bool topRow[5] = {false, true, true, true, false};
    for (int col = 0; col < 5; col++) EXPECT_EQ(Same(canvas.Pixel(2 + col, 3), white), topRow[col]) << col;
    EXPECT_TRUE(Same(canvas.Pixel(4, 6), white));
    for (int y = 0; y < 20; y++)
        for (int x = 8; x < 14; x++) EXPECT_FALSE(Same(canvas.Pixel(x, y), white));
}
