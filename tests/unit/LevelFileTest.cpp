#include "LevelFile.h"
#include "TestSupport.h"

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
    EXPECT_EQ(missing.Take(), "Level file " + dir.File("nope.txt") + ": cannot be opened\n");

    const std::string path = dir.Write("bad.txt", "1 2 3 4 5 6 7 8 9\nten 1 2 3 4 5 6 7 8\n");
    StdoutCapture bad;
    EXPECT_EQ(ReadLevelFile(path).size(), 1u);
    EXPECT_EQ(bad.Take(), "Level file " + path + ": record 2 holds a field that is not an integer; reading stops there\n");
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
    } cases[] = {
        {"after the digits of a field", "1 2 3 4 5 6 7 8 9\0\n"s, 0},
        {"between digits", wholeRecord + "1 2\0003 4 5 6 7 8 9 1\n"s, 1},
        {"a token of NUL bytes", wholeRecord + "\0\0\0 2 3 4 5 6 7 8 9"s, 1},
        {"cut into a real level record", wholeRecord + "1 -5025 150 2250 1\0\0\0\0"s, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_EQ(ParseLevelText(c.text, &problem).size(), c.records);
        EXPECT_EQ(problem, "record " + std::to_string(c.records + 1) + " holds a field that is not an integer");
    }
}
