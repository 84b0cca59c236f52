#include "LevelFile.h"
#include "TestSupport.h"
#include <cstdint>
#include <filesystem>

struct ParseCase
{
    const char* name;
    const char* text;
    size_t records;
    bool problem;
};

TEST(LevelFile, ParsesWholeRecordsOnlyTable)
{
    const ParseCase cases[] = {
        {"one record per line", "1 0 150 2000 4000 300 100 0 2\n2 500 0 -300 0 0 0 0 0\n", 2, false},
        {"any white space", "1\t0 150\n2000 4000\r\n300 100 0 2", 1, false},
        {"trailing blanks build the last record once", "7 1 2 3 4 5 6 7 8\n\n   \n\t", 1, false},
        {"empty file", "", 0, false},
        {"partial last record", "7 1 2 3 4 5 6 7 8\n1 2 3", 1, true},
        {"text in a field stops reading", "7 1 2 3 4 5 6 7 8\n1 2 x 4 5 6 7 8 9\n7 1 2 3 4 5 6 7 8", 1, true},
        {"number beyond int range", "1 2 3 4 5 6 7 8 99999999999\n", 0, true},
        {"number glued to text", "1 2 3 4 5 6 7 8 9z\n", 0, true},
        {"lone sign", "1 2 3 4 - 6 7 8 9\n", 0, true},
        {"int extremes", "-2147483648 2147483647 0 0 0 0 0 0 +5\n", 1, false},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_EQ(ParseLevelText(c.text, &problem).size(), c.records);
        EXPECT_EQ(!problem.empty(), c.problem) << problem;
    }
}

// Where reading stops, the problem names the record and the field, quotes the token (cut, and
// in printable ASCII) and says whether it is no integer or one out of range.
TEST(LevelFile, AStopNamesTheRecordAndTheFieldTable)
{
    const std::string record = "2 700 0 -900 0 0 0 0 0\n";
    const struct
    {
        const char* name;
        std::string text;
        size_t records;
        const char* stop;
    } cases[] = {
        {"a word", record + "2 700 zero -900 0 0 0 0 0\n" + record, 1, "record 2: the y 'zero' is not an integer"},
        {"one past the largest int", record + "2147483648", 1, "record 2: the code '2147483648' is outside -2147483648 to 2147483647"},
        {"one below the smallest int", "2 -2147483649", 0, "record 1: the x '-2147483649' is outside -2147483648 to 2147483647"},
        {"beyond 64 bits", record + record + "2 1 2 3 4 5 6 7 -99999999999999999999999", 2,
         "record 3: the extra '-9999999999999999999...' is outside -2147483648 to 2147483647"},
        {"a long word", "1 2 3 " + std::string(30, 'w'), 0, "record 1: the z 'wwwwwwwwwwwwwwwwwwww...' is not an integer"},
        {"a name in UTF-8", "1 2 3 4 5 6 7 é", 0, "record 1: the angle '?\?' is not an integer"},
        {"cut short", record + "1 0 150", 1, "record 2: cut short after 3 of its 9 numbers"},
        {"read whole", record + record, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelText text = ReadLevelText(c.text);
        EXPECT_EQ(text.records.size(), c.records);
        EXPECT_EQ(text.stop, c.stop);
        EXPECT_EQ(text.refusal, "");
        EXPECT_EQ(text.HalfRead(), c.records > 0 && *c.stop);
        EXPECT_EQ(text.Damaged(), c.records == 0);
    }
}

TEST(LevelFile, FieldsKeepFileOrder)
{
    const std::vector<LevelRecord> r = ParseLevelText("1 0 150 2000 4000 300 100 0 2\n-8 -1 -2 -3 -4 -5 -6 -7 -9");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].code, 1); EXPECT_EQ(r[0].x, 0); EXPECT_EQ(r[0].y, 150); EXPECT_EQ(r[0].z, 2000);
    EXPECT_EQ(r[0].sizeX, 4000); EXPECT_EQ(r[0].sizeY, 300); EXPECT_EQ(r[0].sizeZ, 100);
    EXPECT_EQ(r[0].angle, 0); EXPECT_EQ(r[0].extra, 2);
    EXPECT_EQ(r[1].code, -8); EXPECT_EQ(r[1].angle, -7); EXPECT_EQ(r[1].extra, -9);
}

TEST(LevelFile, MissingFileAndBadTokenAreLoggedOnce)
{
    TempDir dir;
    StdoutCapture missing;
    EXPECT_TRUE(ReadLevelFile(dir.File("nope.txt")).empty());
    EXPECT_EQ(missing.Take(),
              "Level file " + dir.File("nope.txt") + ": cannot be opened: no such file (No such file or directory)\n");

    const std::string path = dir.Write("bad.txt", "1 2 3 4 5 6 7 8 9\nten 1 2 3 4 5 6 7 8\n");
    StdoutCapture bad;
    EXPECT_EQ(ReadLevelFile(path).size(), 1u);
    EXPECT_EQ(bad.Take(), "Level file " + path + ": record 2: the code 'ten' is not an integer; reading stops there\n");
}

// Walls need extent in every axis; other records are never refused for their sizes.
TEST(LevelFile, RecordProblemsTable)
{
    struct Case
    {
        const char* name;
        LevelRecord record;
        const char* problem;
    };
    const Case cases[] = {
        {"wall", {1, 0, 150, 2000, 4000, 300, 100, 0, 2}, ""},
        {"thinnest wall", {1, 0, 0, 0, 1, 1, 1, 0, 0}, ""},
        {"negative width", {1, 0, 150, 2000, -4000, 300, 100, 0, 2},
         "is a wall of size -4000 x 300 x 100, not above zero in every axis"},
        {"zero height", {1, 0, 150, 2000, 4000, 0, 100, 0, 2},
         "is a wall of size 4000 x 0 x 100, not above zero in every axis"},
        {"negative depth", {1, 0, 150, 2000, 4000, 300, -1, 0, 2},
         "is a wall of size 4000 x 300 x -1, not above zero in every axis"},
        {"most negative int", {1, 0, 0, 0, INT32_MIN, 1, 1, 0, 0},
         "is a wall of size -2147483648 x 1 x 1, not above zero in every axis"},
        {"imp without size", {2, 500, 0, -300, 0, 0, 0, 0, 0}, ""},
        {"trigger box with negative size", {3, 0, 0, 0, -10, -10, -10, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecordProblem(c.record), c.problem);
    }
}

namespace {

// `count` imp records, one per line.
std::string ImpRecords(size_t count)
{
    std::string text;
    text.reserve(count * 18);
    for (size_t i = 0; i < count; i++) text += "2 0 0 0 0 0 0 0 0\n";
    return text;
}

} // namespace

TEST(LevelFile, RecordLimitAdmitsAHundredThousandAndRefusesOneMoreThanItHolds)
{
    ASSERT_GE(MAX_LEVEL_RECORDS, 100000u);
    std::string problem;
    EXPECT_EQ(ParseLevelText(ImpRecords(MAX_LEVEL_RECORDS), &problem).size(), MAX_LEVEL_RECORDS);
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(ParseLevelText(ImpRecords(MAX_LEVEL_RECORDS + 1), &problem).empty());
    EXPECT_EQ(problem, "more than " + std::to_string(MAX_LEVEL_RECORDS) + " records; the file is refused");
}

// The widest record (nine ints of eleven characters) must fit 100,000 times under the size limit.
TEST(LevelFile, SizeLimitAdmitsTheWidestHundredThousandRecords)
{
    const std::string widest = "-2147483648 -2147483648 -2147483648 -2147483648 -2147483648 -2147483648 "
                               "-2147483648 -2147483648 -2147483648\n";
    EXPECT_LE(uint64_t(widest.size()) * 100000, MAX_LEVEL_FILE_BYTES);
    std::string problem;
    EXPECT_EQ(ParseLevelText(widest, &problem).size(), 1u);
    EXPECT_EQ(problem, "");
}

TEST(LevelFile, FilesOverALimitAreRefusedWithOneLine)
{
    TempDir dir;
    struct Case
    {
        const char* name;
        std::string path;
        size_t records;
        std::string logged;
    };
    // Over the size limit by one byte of blanks after a valid record: refused before reading.
    const std::string tooLarge = dir.Write("large.txt", "2 0 0 0 0 0 0 0 0\n");
    std::filesystem::resize_file(tooLarge, MAX_LEVEL_FILE_BYTES + 1);
    std::string padded = "2 0 0 0 0 0 0 0 0\n";
    padded.resize(MAX_LEVEL_FILE_BYTES, ' ');
    const Case cases[] = {
        {"one byte over the size limit", tooLarge, 0,
         "Level file " + tooLarge + ": more than " + std::to_string(MAX_LEVEL_FILE_BYTES) +
             " bytes; the file is refused\n"},
        {"one record over the record limit", dir.Write("many.txt", ImpRecords(MAX_LEVEL_RECORDS + 1)), 0,
         "Level file " + dir.File("many.txt") + ": more than " + std::to_string(MAX_LEVEL_RECORDS) +
             " records; the file is refused\n"},
        {"exactly at the size limit", dir.Write("atsize.txt", padded), 1, ""},
        {"a hundred thousand records", dir.Write("imps.txt", ImpRecords(100000)), 100000, ""},
        {"a folder", dir.Path(), 0,
         "Level file " + dir.Path() + ": cannot be opened: a folder, not a file (Is a directory)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StdoutCapture log;
        EXPECT_EQ(ReadLevelFile(c.path).size(), c.records);
        EXPECT_EQ(log.Take(), c.logged);
    }
}

// Whether a file can serve as a level: an empty file is a level of the fixed objects only; a file
// that cannot be opened, is refused or gives no record from its bytes cannot.
TEST(LevelFile, DamagedWhenItCannotServeAsALevelTable)
{
    TempDir dir;
    struct Case
    {
        const char* name;
        std::string text;  // "-" for no file
        size_t records;
        bool damaged;
        std::string logged;  // the end of the one log line, or empty for none
    };
    const Case cases[] = {
        {"whole records", "2 1 2 3 4 5 6 7 8\n", 1, false, ""},
        {"empty", "", 0, false, ""},
        {"some records, then a cut", "2 1 2 3 4 5 6 7 8\n2 1 2", 1, false,
         ": record 2: cut short after 3 of its 9 numbers; reading stops there"},
        {"no such file", "-", 0, true, ": cannot be opened: no such file (No such file or directory)"},
        {"blanks only", " \n\t\n", 0, true, ": holds 4 bytes but no record"},
        {"cut to ten bytes", "1 0 150 20", 0, true, ": record 1: cut short after 4 of its 9 numbers; reading stops there"},
        {"random bytes", "\x8f\x02z\xff;", 0, true, ": record 1: the code '??z?;' is not an integer; reading stops there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(std::string(c.name) + ".txt");
        if (c.text != "-") dir.Write(std::string(c.name) + ".txt", c.text);
        StdoutCapture log;
        bool damaged = !c.damaged;
        EXPECT_EQ(ReadLevelFile(path, &damaged).size(), c.records);
        EXPECT_EQ(damaged, c.damaged);
        EXPECT_EQ(log.Take(), c.logged.empty() ? "" : "Level file " + path + c.logged + "\n");
    }
}

// A NUL byte is not white space, so a token holding one is no integer and reading stops there.
TEST(LevelFile, NulByteInATokenIsNotAnIntegerTable)
{
    using namespace std::string_literals;
    const std::string wholeRecord = "1 2 3 4 5 6 7 8 9\n";
    const struct
    {
        const char* name;
        std::string text;
        size_t records;
        const char* problem;  // before "; reading stops there"
    } cases[] = {
        {"after the digits of a field", "1 2 3 4 5 6 7 8 9\0\n"s, 0, "record 1: the extra '9?' is not an integer"},
        {"between digits", wholeRecord + "1 2\0003 4 5 6 7 8 9 1\n"s, 1, "record 2: the x '2?3' is not an integer"},
        {"a token of NUL bytes", wholeRecord + "\0\0\0 2 3 4 5 6 7 8 9"s, 1, "record 2: the code '??\?' is not an integer"},
        {"cut into a real level record", wholeRecord + "1 -5025 150 2250 1\0\0\0\0"s, 1,
         "record 2: the sizeX '1???\?' is not an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_EQ(ParseLevelText(c.text, &problem).size(), c.records);
        EXPECT_EQ(problem, std::string(c.problem) + "; reading stops there");
    }
}
