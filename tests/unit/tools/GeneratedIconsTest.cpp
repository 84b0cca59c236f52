// The desktop icons the generator writes: a PNG per hicolor size, square, with transparent rounded
// corners, an opaque picture inside, and the smaller sizes showing the same picture as the largest.
#include "TestSupport.h"
// stb_image is compiled once for the unit tests, in LevelMapTest.cpp.
#include <stb/stb_image.h>
#include <cstdlib>
#include <memory>

namespace {

struct Png
{
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> rgba{nullptr, stbi_image_free};

    const unsigned char* At(int x, int y) const { return rgba.get() + (size_t(y) * width + x) * 4; }
    // Mean of channel `c` over the opaque pixels, weighted by alpha.
    double Mean(int c) const
    {
        double sum = 0, weight = 0;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                sum += At(x, y)[c] * At(x, y)[3];
                weight += At(x, y)[3];
            }
        return sum / weight;
    }
};

bool Load(const std::string& path, Png& png)
{
    int channels = 0;
    png.rgba.reset(stbi_load(path.c_str(), &png.width, &png.height, &channels, 4));
    return png.rgba != nullptr;
}

} // namespace

TEST(GeneratedIcons, EverySizeIsTheSamePictureTable)
{
    TempDir dir;
    ASSERT_EQ(std::system((std::string(ASSETGEN_PATH) + " --icons " + dir.Path()).c_str()), 0);
    Png largest;
    ASSERT_TRUE(Load(dir.File("256x256/apps/rozizod.png"), largest));
    for (const int size : {48, 128, 256}) {
        SCOPED_TRACE(size);
        Png icon;
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        ASSERT_TRUE(Load(dir.File(name + "/apps/rozizod.png"), icon)) << stbi_failure_reason();
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
        for (const int corner : {0, size - 1}) {
            EXPECT_EQ(icon.At(corner, 0)[3], 0);
            EXPECT_EQ(icon.At(corner, size - 1)[3], 0);
        }
        EXPECT_EQ(icon.At(size / 2, size / 2)[3], 255);
        EXPECT_EQ(icon.At(size / 2, size / 20)[3], 255) << "the frame is opaque";
        for (int c = 0; c < 3; c++) EXPECT_NEAR(icon.Mean(c), largest.Mean(c), 6.0) << "channel " << c;
    }
}

TEST(GeneratedIcons, FailsWithoutAWritableFolder)
{
    TempDir dir;
    const std::string aFile = dir.Write("plain.txt", std::string("not a folder"));
    for (const std::string& arguments : {std::string("--icons"), "--icons " + aFile + "/icons"})
        EXPECT_NE(std::system((std::string(ASSETGEN_PATH) + " " + arguments + " 2>/dev/null").c_str()), 0) << arguments;
}
