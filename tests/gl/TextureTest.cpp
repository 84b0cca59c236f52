/*
 * Loads small generated pictures through CTexture and checks the printed log, the GL texture
 * names, the uploaded pixels and what a draw puts on the screen. LoadLogged runs a load and hands
 * back its log and result, and TexturePixels reads a texture back from GL. The later tests follow
 * ownership: a failed load keeps the old texture, a successful one replaces it, and a texture
 * borrowed through SetId stays with its owner. Pictures are written to a temporary folder that is
 * the working directory, so plain file names reach them.
 */
#include "PictureFiles.h"
#include "TestSupport.h"
#include "Texture.h"
#include <GL/gl.h>
#include <filesystem>

namespace {

// Ends in a space because the log continues with the refused file name.
const std::string WRONG_FORMAT =
    "ERROR: Wrong file format. Only 24-bit bmp and 24,32-bit tga files are supported ";

class TextureTest : public GLTest
{
protected:
    TempDir dir;
    ScopedWorkingDir inDir{dir.Path()};

    // Loads `name` and returns everything the load printed.
    std::string LoadLogged(CTexture& texture, const std::string& name, bool& ok, int frames = 1)
    {
        StdoutCapture capture;
        ok = texture.Load(name, frames);
        return capture.Take();
    }

    // Reads the whole picture back as RGBA, four bytes a pixel. The texture must be loaded, since
    // its size fields set the size of the buffer.
    std::vector<uint8_t> TexturePixels(const CTexture& texture)
    {
        // width is that of one frame, so it takes frameCount to get the full row. glGetTexImage
        // writes the entire picture whatever the buffer's size, and a shorter buffer would be
        // overrun.
        std::vector<uint8_t> pixels(size_t(texture.width) * texture.frameCount * texture.height * 4);
        glBindTexture(GL_TEXTURE_2D, texture.id);
        // Rows are packed without padding, so the bytes can be compared directly with a reader's
        // pixels.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        return pixels;
    }
};

struct NameCase
{
    const char* name;
    // Whether the loop writes a picture under this name before loading. It is false for files that
    // must be missing and for those the test prepares itself.
    bool written;
    bool ok;
    std::string log;
};

} // namespace

TEST_F(TextureTest, FileNameRulesAndTheirLogLines)
{
    const TestPicture picture = SolidPicture(2, 2, RED);
    // Names refused by the extension rules log no "loading.." part, and their files do exist, so
    // it is the name alone that fails. All lower or all upper case passes; the mixed a.Bmp does
    // not.
    const NameCase cases[] = {
        {"a.bmp", true, true, "loading.. a.bmp..ok\n"},
        {"A.BMP", true, true, "loading.. A.BMP..ok\n"},
        {"b.tga", true, true, "loading.. b.tga..ok\n"},
        {"B.TGA", true, true, "loading.. B.TGA..ok\n"},
        {"x.bm", true, false, "filename requires extension \n"},
        {"", false, false, "filename requires extension \n"},
        {"a.Bmp", true, false, WRONG_FORMAT + "a.Bmp\n"},
        {"pic.png", true, false, WRONG_FORMAT + "pic.png\n"},
        {"missing.bmp", false, false,
         "loading.. missing.bmp ..ERROR: Can't open image file: no such file (No such file or directory)\n"},
        {"folder.bmp", false, false,
         "loading.. folder.bmp ..ERROR: Can't open image file: a folder, not a file (Is a directory)\n"},
        {"huge.bmp", false, false, "loading.. huge.bmp ..ERROR: Image file too large\n"},
    };
    // Writing a file below folder.bmp makes that name a directory.
    dir.Write("folder.bmp/inside", "");
    dir.Write("huge.bmp", MakeBmp(picture, 24));
    // One byte over the limit is enough. The file still starts as a valid BMP, so its size is the
    // reason for the refusal.
    std::filesystem::resize_file(dir.File("huge.bmp"), MAX_IMAGE_FILE_BYTES + 1);  // sparse
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        // The length test comes first because size() - 3 would wrap around for the empty name and
        // make substr throw.
        const bool tga = name.size() > 3 && (name.substr(name.size() - 3) == "tga" || name.substr(name.size() - 3) == "TGA");
        if (c.written) dir.Write(name, tga ? MakeTga(picture, 24) : MakeBmp(picture, 24));
        CTexture texture;
        bool ok = false;
        EXPECT_EQ(LoadLogged(texture, name, ok), c.log);
        EXPECT_EQ(ok, c.ok);
        // A failed first load leaves the texture empty: no GL name and a width of 0.
        EXPECT_EQ(texture.id != 0, c.ok);
        EXPECT_EQ(texture.width, c.ok ? 2 : 0);
    }
}

TEST_F(TextureTest, ReaderFailuresFinishTheLoadingLine)
{
    std::vector<uint8_t> truncated = MakeBmp(SolidPicture(4, 4, RED), 24);
    // A row of four 24-bit pixels is 12 bytes and needs no padding, so the dropped byte belongs to
    // a pixel.
    truncated.pop_back();
    std::vector<uint8_t> rle = MakeTga(SolidPicture(2, 2, RED), 24, {10});
    std::vector<uint8_t> huge = MakeTga(SolidPicture(2, 2, RED), 24);
    // A TGA header holds the width in two bytes at offset 12. The file has far too few pixels for
    // 40000 columns, yet the log must name the size limit, so that check has to come before the
    // one for missing data.
    PutLE(huge, 12, 40000, 2);
    // The expected text for rle.tga is three adjacent literals that join without a separator, just
    // as the messages run together in the log.
    const std::vector<std::tuple<std::string, std::vector<uint8_t>, std::string>> cases = {
        {"cut.bmp", truncated, "loading.. cut.bmp ..ERROR: Image file ends before its pixel rows\n"},
        {"rle.tga", rle, "loading.. rle.tga" "RLE encoding not supported" "ERROR: Only type 2 uncompressed RGB(A) supported\n"},
        {"huge.tga", huge, "loading.. huge.tga ..ERROR: Image width and height must be 1 to 16384 pixels\n"},
        {"text.bmp", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'},
         "loading.. text.bmp ..ERROR: not a BMP picture (it does not start with BM)\n"},
        {"low.bmp", MakeBmp(SolidPicture(2, 2, RED), 16, {12}),
         "loading.. low.bmp ..ERROR:\nTexture must be a 24-bit or 32-bit bitmap file\n"},
    };
    for (const auto& [name, bytes, log] : cases) {
        SCOPED_TRACE(name);
        dir.Write(name, bytes);
        CTexture texture;
        // Starts as true so that the check below passes only if the load really returned false.
        bool ok = true;
        EXPECT_EQ(LoadLogged(texture, name, ok), log);
        EXPECT_FALSE(ok);
        EXPECT_EQ(texture.id, 0u);
    }
}

TEST_F(TextureTest, UploadsTheReadersPixels)
{
    // Three 24-bit pixels take 9 bytes, which a BMP pads to 12, so the reader must skip padding
    // between the rows.
    TestPicture picture = GradientPicture(3, 2);
    // The third pixel has the key colour and an alpha of 9. The 24-bit BMP cannot store the alpha,
    // the 32-bit TGA can.
    picture.pixels[2] = Rgba{255, 0, 255, 9};
    dir.Write("key.bmp", MakeBmp(picture, 24));
    dir.Write("own.tga", MakeTga(picture, 32));
    CColor magenta;
    magenta.SetRGBA(1, 0, 1, 1);
    for (const std::string name : {"key.bmp", "own.tga"}) {
        SCOPED_TRACE(name);
        CTexture texture;
        StdoutCapture capture;
        const bool loaded = texture.Load(name, magenta, 1);
        capture.Take();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(texture.colorKey.b, 1.0f);
        std::vector<uint8_t> bytes;
        ASSERT_EQ(ReadWholeFile(name, bytes), FileRead::Ok);
        // Runs the matching reader directly on the same bytes with the same key, so that a
        // difference from the texture can only come from the load and upload around it.
        const ImageReadResult read = (name == "key.bmp" ? ReadTextureBMP : ReadTextureTGA)(
            ByteSpan{bytes.data(), bytes.size()}, ColorKey::From(magenta));
        ASSERT_TRUE(read.image.has_value());
        EXPECT_EQ(TexturePixels(texture), read.image->pixels);
        // Byte 2 * 4 + 3 = 11 is the third pixel's alpha: the key makes it 0 in the BMP, while the
        // TGA keeps its own 9.
        EXPECT_EQ(TexturePixels(texture)[2 * 4 + 3], name == "key.bmp" ? 0 : 9);
    }
}

TEST_F(TextureTest, StripOfFourFramesDrawsTheCurrentQuarter)
{
    dir.Write("strip.bmp", MakeBmp(BandedPicture(256, 64, {RED, GREEN, BLUE, YELLOW}), 24));
    CTexture texture;
    bool ok = false;
    LoadLogged(texture, "strip.bmp", ok, 4);
    ASSERT_TRUE(ok);
    EXPECT_EQ(texture.GetWidth(), 64);
    EXPECT_EQ(texture.GetHeight(), 64);
    EXPECT_EQ(texture.GetFrameCount(), 4);
    // Frames count from 1, so frame 2 starts at (2 - 1) / 4 = 0.25 of the picture.
    texture.frame = 2;
    texture.Draw(300, 200);
    // Draw stores its position in the texture, and HitTest relies on that, as it takes only the
    // point to test.
    EXPECT_EQ(texture.x, 300);
    EXPECT_EQ(texture.y, 200);
    // The quad spans 268..331 x 168..231 and shows u from 0.25 to 0.5: all green.
    EXPECT_TRUE(PixelIs(270, 170, GREEN));
    EXPECT_TRUE(PixelIs(329, 229, GREEN));
    EXPECT_TRUE(PixelIs(300, 200, GREEN));
    EXPECT_TRUE(PixelIs(333, 200, BLACK));
    EXPECT_TRUE(PixelIs(300, 233, BLACK));
}

TEST_F(TextureTest, OddSizesLoseAPixelAndHitTestIsStrict)
{
    dir.Write("odd.bmp", MakeBmp(SolidPicture(41, 21, WHITE), 24));
    CTexture texture;
    bool ok = false;
    LoadLogged(texture, "odd.bmp", ok);
    ASSERT_TRUE(ok);
    texture.Draw(100, 100);
    // Halves of 20 and 10: the quad covers 80..119 x 90..109.
    EXPECT_TRUE(PixelIs(80, 90, WHITE));
    EXPECT_TRUE(PixelIs(119, 109, WHITE));
    EXPECT_TRUE(PixelIs(120, 100, BLACK));
    EXPECT_TRUE(PixelIs(100, 110, BLACK));
    // A hit needs 80 < x < 120 and 90 < y < 110. Column 80 is drawn but is no hit, because the
    // edge itself does not count.
    EXPECT_TRUE(texture.HitTest(81, 91));
    EXPECT_FALSE(texture.HitTest(80, 100));
    EXPECT_FALSE(texture.HitTest(100, 110));
    EXPECT_TRUE(texture.HitTest(119, 109));
}

TEST_F(TextureTest, FailedReloadKeepsTheOldTextureAndASuccessfulOneReplacesIt)
{
    dir.Write("red.bmp", MakeBmp(SolidPicture(8, 8, RED), 24));
    dir.Write("blue.tga", MakeTga(SolidPicture(16, 4, BLUE), 24));
    dir.Write("bad.bmp", MakeBmp(SolidPicture(8, 8, RED), 16));
    CTexture texture;
    bool ok = false;
    LoadLogged(texture, "red.bmp", ok);
    const unsigned int first = texture.id;
    // Each name fails at a different stage: in the reader, on opening the file, and on the name
    // itself.
    for (const char* failing : {"bad.bmp", "missing.tga", "x.bm"}) {
        LoadLogged(texture, failing, ok);
        EXPECT_FALSE(ok) << failing;
        EXPECT_EQ(texture.id, first);
        EXPECT_TRUE(glIsTexture(first));
    }
    // The name surviving is not enough; the draw shows that the old pixels are intact too.
    texture.Draw(50, 50);
    EXPECT_TRUE(PixelIs(50, 50, RED));

    LoadLogged(texture, "blue.tga", ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(texture.width, 16);
    EXPECT_EQ(texture.height, 4);
    texture.Draw(50, 50);
    EXPECT_TRUE(PixelIs(50, 50, BLUE));
    // Column 56 lies within the new 16 pixels, 42 to 57, but outside the old 8, 46 to 53, so the
    // new width must be in use.
    EXPECT_TRUE(PixelIs(56, 50, BLUE));
}

TEST_F(TextureTest, BorrowedTextureIsNeverDeleted)
{
    dir.Write("red.bmp", MakeBmp(SolidPicture(8, 8, RED), 24));
    dir.Write("blue.bmp", MakeBmp(SolidPicture(8, 8, BLUE), 24));
    CTexture owner;
    bool ok = false;
    LoadLogged(owner, "red.bmp", ok);
    {
        CTexture borrower;
        borrower.SetId(owner.GetId());
        EXPECT_TRUE(borrower.shared);
        // Loading into a borrower gives it a texture of its own and leaves the owner's alone.
        LoadLogged(borrower, "blue.bmp", ok);
        // Reusing the borrowed name would have put the blue picture into the owner's texture.
        EXPECT_NE(borrower.id, owner.id);
        EXPECT_FALSE(borrower.shared);
    }
    // The borrower is destroyed by now and may have taken only its own texture with it.
    EXPECT_TRUE(glIsTexture(owner.GetId()));
    owner.Draw(40, 40);
    EXPECT_TRUE(PixelIs(40, 40, RED));
}

TEST_F(TextureTest, FrameCountBelowOneIsTakenAsOne)
{
    dir.Write("pic.bmp", MakeBmp(SolidPicture(8, 4, RED), 24));
    CTexture texture;
    bool ok = false;
    // The width of a frame is the picture's width divided by the count, so 0 cannot be used as it
    // is; with 1 the frame keeps all 8 pixels. The warning follows the finished loading line.
    EXPECT_EQ(LoadLogged(texture, "pic.bmp", ok, 0),
              "loading.. pic.bmp..ok\nWARNING: frame count 0 taken as 1 for pic.bmp\n");
    EXPECT_TRUE(ok);
    EXPECT_EQ(texture.width, 8);
    EXPECT_EQ(texture.frameCount, 1);
}

// The count of live names follows the names GL itself holds: one per owned texture, none for a
// borrowed one, and a reload or a failed load changes nothing.
TEST_F(TextureTest, LiveNamesCountsOwnedNamesUntilTheyAreDeleted)
{
    dir.Write("red.bmp", MakeBmp(SolidPicture(8, 8, RED), 24));
    dir.Write("blue.bmp", MakeBmp(SolidPicture(8, 8, BLUE), 24));
    // The count is shared by the whole program, so the test compares with its starting value
    // instead of with zero.
    const int before = CTexture::LiveNames();
    bool ok = false;
    unsigned int ownerName = 0;
    {
        CTexture owner;
        LoadLogged(owner, "red.bmp", ok);
        EXPECT_EQ(CTexture::LiveNames(), before + 1);
        const unsigned int replaced = owner.GetId();
        LoadLogged(owner, "blue.bmp", ok);
        LoadLogged(owner, "missing.bmp", ok);
        EXPECT_EQ(CTexture::LiveNames(), before + 1);
        // A reload may keep the same GL name or take a new one, but in the second case the old
        // name must be deleted.
        EXPECT_TRUE(owner.GetId() == replaced || !glIsTexture(replaced)) << "the replaced name is still a texture";
        ownerName = owner.GetId();
        {
            CTexture borrower;
            borrower.SetId(ownerName);
            EXPECT_EQ(CTexture::LiveNames(), before + 1);
            LoadLogged(borrower, "red.bmp", ok);
            // Loading turned the borrower into an owner, which adds one; leaving its scope takes
            // that one away again.
            EXPECT_EQ(CTexture::LiveNames(), before + 2);
        }
        EXPECT_EQ(CTexture::LiveNames(), before + 1);
        EXPECT_TRUE(glIsTexture(ownerName));
    }
    EXPECT_EQ(CTexture::LiveNames(), before);
    // ownerName was copied out earlier because the owner no longer exists here to be asked.
    EXPECT_FALSE(glIsTexture(ownerName));
}
