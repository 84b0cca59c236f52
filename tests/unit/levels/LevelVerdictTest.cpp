// The level check an author runs (rozizod --check-level): the tutorial level passes, and a table of
// broken copies of it, one problem each, gets the right lines and status, each line once.
#include "LevelVerdict.h"
#include "TestSupport.h"
#include <fstream>
#include <set>
#include <sstream>

namespace
{
// Reads the tutorial from the source tree, so these tests follow edits to the shipped file: the
// record numbers and positions expected below are those of its present lines.
std::string TutorialText()
{
    std::ifstream in(std::string(LEVEL_SOURCE_DIR) + "/levels/tutorial.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tutorial with the first line starting with `from` (if given) replaced by `to` (dropped when
// empty), then `added`.
std::string Changed(const std::string& from, const std::string& to, const std::string& added = "")
{
    // Works line by line on a fresh copy of the text, so no case sees another's change. With an
    // empty `from` nothing is replaced and only `added` is appended.
    std::istringstream lines(TutorialText());
    std::string out, line;
    bool found = false;
    while (std::getline(lines, line)) {
        // rfind with position 0 matches only at the start of the line. Callers end the prefix with
        // a space so that "2 700 " cannot match a longer number. Once one line is found, later
        // ones with the same prefix stay as they are.
        if (!found && !from.empty() && line.rfind(from, 0) == 0) {
            found = true;
            if (!to.empty()) out += to + "\n";
            continue;
        }
        // getline strips the line end, so it is put back. This also closes the last line, which
        // lets `added` start on a line of its own.
        out += line + "\n";
    }
    // A prefix that matches nothing must fail here, or the case would check an unbroken tutorial.
    // An ASSERT cannot be used, as it returns without a value and this function returns a string.
    EXPECT_TRUE(found || from.empty()) << from;
    return out + added;
}

bool HasLine(const LevelVerdict& verdict, const std::string& line)
{
    // Whole lines are compared, path included, so a message that only contains the wanted text
    // does not count.
    for (const std::string& l : verdict.lines)
        if (l == line) return true;
    return false;
}
} // namespace

TEST(LevelVerdict, TheTutorialCanBeFinished)
{
    TempDir dir;
    const std::string path = dir.Write("tutorial.txt", TutorialText());
    const LevelVerdict verdict = CheckLevelFile(path);
    EXPECT_EQ(verdict.status, LEVEL_FINISHABLE);
    // The full list is compared: a level that can be finished gets this one line and no count of
    // problems after it.
    EXPECT_EQ(verdict.lines,
              std::vector<std::string>{path + ": can be finished at every difficulty (keys in the order blue)"});
}

TEST(LevelVerdict, BrokenLevelsTable)
{
    // Record numbers in the expected lines count from 1 through the changed text. Replacing a line
    // keeps the numbers of those after it, dropping one moves them down by one, and added lines
    // follow the tutorial's last. In the blade cases the added track is record 21 and the blade
    // 22.
    struct Case
    {
        const char* name;
        std::string text;
        int status;
        std::string line;  // after "PATH: "
    } cases[] = {
        {"no start", Changed("21 ", ""), LEVEL_HAS_PROBLEMS, "has no start"},
        {"a door without its open place", Changed("24 ", ""), LEVEL_HAS_PROBLEMS, "has no open place of the blue door"},
        {"the key behind its own door", Changed("25 ", "25 1000 50 1000 0 0 0 0 1"), LEVEL_HAS_PROBLEMS,
         "key of record 13 at (1000, 1000) cannot be walked to"},
        {"the exit walled in", Changed("", "", "1 1000 150 -150 400 300 100 180 0\n1 1000 150 150 400 300 100 180 0\n"
                                               "1 850 150 0 100 300 200 0 0\n1 1150 150 0 100 300 200 0 0\n"),
         LEVEL_HAS_PROBLEMS, "play stops: take the blue key, open the blue door, the exit cannot be reached"},
        {"an imp in a wall", Changed("2 700 ", "2 0 0 -850 0 0 0 0 0"), LEVEL_HAS_PROBLEMS,
         "imp of record 18 at (0, -850) is inside the wall of record 8"},
        {"a gap in the outer walls", Changed("1 0 150 -1450 ", ""), LEVEL_HAS_PROBLEMS,
         "the level is not closed: there is a way off the floor"},
        {"a blade off its track", Changed("", "", "28 -500 0 0 400 0 0 0 0\n6 -1300 122 500 0 0 0 -250 300\n"),
         LEVEL_HAS_PROBLEMS, "saw blade of record 22 at (-1300, 500) starts outside its track: it would turn every tick"},
        {"a blade spinning the wrong way", Changed("", "", "28 -1300 0 0 400 0 0 0 0\n6 -1100 122 500 0 0 0 250 300\n"),
         LEVEL_HAS_PROBLEMS,
         "saw blade of record 22 spins against its rolling direction: rolling toward +x, it needs a negative angle"},
        {"a wall thinner than a shot's step", Changed("1 0 150 -850 ", "1 0 150 -850 50 300 1100 0 0"),
         LEVEL_HAS_PROBLEMS, "wall of record 8 is thinner than 60: shots skip it"},
        {"a door no wall seals", Changed("1 75 150 0 ", ""), LEVEL_HAS_PROBLEMS, "no wall is removed by the blue door"},
        {"not a level file", "walls and imps\n", LEVEL_UNREADABLE,
         "record 1: the code 'walls' is not an integer; reading stops there, before any record"},
        {"a door's open place of an unknown colour", Changed("24 ", "24 0 140 1000 0 0 0 0 5"), LEVEL_HAS_PROBLEMS,
         "record 11 names colour 5, not 1 (blue), 2 (yellow) or 3 (red); it is left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.Write("level.txt", c.text);
        StdoutCapture capture;
        const LevelVerdict verdict = CheckLevelFile(path);
        // What the check prints is taken and dropped, since the case judges the returned verdict
        // only.
        capture.Take();
        EXPECT_EQ(verdict.status, c.status);
        // One break may bring further lines with it, so the expected line only has to be among
        // them. The whole list is printed when it is not.
        EXPECT_TRUE(HasLine(verdict, path + ": " + c.line)) << ::testing::PrintToString(verdict.lines);
        // A set keeps one copy of equal lines, so its size matches the list's only when no line is
        // repeated.
        EXPECT_EQ(std::set<std::string>(verdict.lines.begin(), verdict.lines.end()).size(), verdict.lines.size())
            << "each problem once: " << ::testing::PrintToString(verdict.lines);
        if (c.status == LEVEL_HAS_PROBLEMS) {
            // The last line is the count itself and is not a problem, so three lines must end in
            // "2 problems" and two lines in "1 problem". An unreadable file is not held to this.
            const size_t problems = verdict.lines.size() - 1;
            EXPECT_EQ(verdict.lines.back(),
                      path + ": " + std::to_string(problems) + (problems == 1 ? " problem" : " problems"));
        }
    }
}
