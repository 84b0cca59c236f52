#include "ImageReaders.h"
#include "Log.h"
#include "TestSupport.h"
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

TEST(ReadWholeFile, ReadsRegularFilesOnly)
{
    TempDir dir;
    dir.Write("five.bin", std::vector<uint8_t>{1, 2, 3, 4, 5});
    dir.Write("empty.bin", std::vector<uint8_t>{});
    dir.Write("folder/inside", "x");
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    // Sparse: as large as claimed without taking the disk space or being read.
    dir.Write("huge.bmp", std::vector<uint8_t>{'B', 'M'});
    std::filesystem::resize_file(dir.File("huge.bmp"), MAX_IMAGE_FILE_BYTES + 1);

    struct Case
    {
        const char* name;
        uint64_t limit;
        FileRead result;
        size_t size;  // when read
        int error;    // errno, when it cannot be opened
    };
    const Case cases[] = {
        {"five.bin", MAX_IMAGE_FILE_BYTES, FileRead::Ok, 5, 0},
        {"five.bin", 5, FileRead::Ok, 5, 0},
        {"five.bin", 4, FileRead::TooLarge, 0, 0},
        {"empty.bin", MAX_IMAGE_FILE_BYTES, FileRead::Ok, 0, 0},
        {"missing.bin", MAX_IMAGE_FILE_BYTES, FileRead::CannotOpen, 0, ENOENT},
        {"folder", MAX_IMAGE_FILE_BYTES, FileRead::CannotOpen, 0, EISDIR},
        {"pipe", MAX_IMAGE_FILE_BYTES, FileRead::CannotOpen, 0, EINVAL},  // would block for ever if opened
        {"huge.bmp", MAX_IMAGE_FILE_BYTES, FileRead::TooLarge, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes;
        errno = 0;
        EXPECT_EQ(ReadWholeFile(dir.File(c.name), bytes, c.limit), c.result);
        if (c.result == FileRead::CannotOpen) {
            EXPECT_EQ(errno, c.error) << "the reason it cannot be opened";
        }
        if (c.result == FileRead::Ok) {
            EXPECT_EQ(bytes.size(), c.size);
        }
    }
}

// The reason loaders add after their failure words, in one voice: a few words of our own and the
// system's text in parentheses.
TEST(ReadWholeFile, ReasonsForAFileThatCannotBeOpened)
{
    const std::pair<int, std::string> cases[] = {
        {ENOENT, "no such file (No such file or directory)"},
        {EISDIR, "a folder, not a file (Is a directory)"},
        {EACCES, "cannot be opened (Permission denied)"},
        {EIO, "cannot be opened (Input/output error)"},
    };
    for (const auto& [error, reason] : cases) EXPECT_EQ(OpenFailureReason(error), reason);
    EXPECT_EQ(FailureReason(OpenFailureReason(ENOENT)), ": no such file (No such file or directory)");
}
