// The level check on large files: a level of tens of thousands of walls and imps gets its verdict
// in about a second (CTest gives these cases a time-out that a check growing with walls x imps
// would miss), and levels too large for the check's grids are stopped with one line.
#include "LevelVerdict.h"
#include "TestSupport.h"
#include <cmath>
#include <sstream>

namespace
{
// A closed square floor with a lattice of `pillars` pillars 100 wide, 300 apart, an imp in the
// middle of each square between them, the start in the first square and the exit in the last:
// every imp stands in the open and can be walked to.
std::string PillarHall(int pillars)
{
    const int side = static_cast<int>(std::ceil(std::sqrt(pillars)));
    const int floor = side * 300 + 400, half = floor / 2, first = -half + 200;
    std::ostringstream level;
    level << "20 0 0 0 " << floor << " 0 " << floor << " 0 0\n";
    level << "1 0 150 " << -half + 50 << ' ' << floor << " 300 100 180 0\n";
    level << "1 0 150 " << half - 50 << ' ' << floor << " 300 100 180 0\n";
    level << "1 " << -half + 50 << " 150 0 100 300 " << floor - 200 << " 0 0\n";
    level << "1 " << half - 50 << " 150 0 100 300 " << floor - 200 << " 0 0\n";
    const int last = first + (side - 1) * 300 + 150;
    level << "21 " << first + 150 << " 0 " << first + 150 << " 0 0 0 0 0\n";
    level << "22 " << last << " 0 " << last << " 100 0 0 0 0\n";
    for (int k = 0; k < pillars; k++)
        level << "1 " << first + k / side * 300 << " 150 " << first + k % side * 300 << " 100 300 100 0 0\n";
    for (int k = 1; k < pillars - 1; k++)
        level << "2 " << first + k / side * 300 + 150 << " 0 " << first + k % side * 300 + 150 << " 0 0 0 0 0\n";
    return level.str();
}

std::string Repeated(const std::string& record, int times)
{
    std::string text;
    for (int i = 0; i < times; i++) text += record;
    return text;
}
} // namespace

TEST(LevelVerdictSize, LargeLevelsTable)
{
    const std::string startAndExit = "21 0 0 0 0 0 0 0 0\n22 500 0 500 100 0 0 0 0\n";
    struct Case
    {
        const char* name;
        std::string text;
        int status;
        std::string line;  // after "PATH: "
    } cases[] = {
        {"40,000 pillars and as many imps", PillarHall(40000), LEVEL_FINISHABLE,
         "can be finished at every difficulty (no keys)"},
        {"a floor wider than the grids go", "20 0 0 0 2000000000 0 3000 0 0\n" + startAndExit, LEVEL_HAS_PROBLEMS,
         "the floor is 2000000000 by 3000: the check goes through floors up to 100000 on a side and stops here"},
        {"walls the size of the floor stacked 10 deep",
         "20 0 0 0 90000 0 90000 0 0\n" + startAndExit + Repeated("1 0 150 0 90000 300 90000 0 0\n", 10) +
             Repeated("2 800 0 800 0 0 0 0 0\n", 10000),
         LEVEL_HAS_PROBLEMS,
         "the walls' footprints add up to 8.12161e+10 square units, more than the check goes through (4e+10), and it "
         "stops here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.Write("level.txt", c.text);
        const LevelVerdict verdict = CheckLevelFile(path);
        EXPECT_EQ(verdict.status, c.status);
        ASSERT_FALSE(verdict.lines.empty());
        EXPECT_EQ(verdict.lines.front(), path + ": " + c.line);
    }
}
