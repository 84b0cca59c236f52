/*
 * Checks how a level file that carries its own layout becomes a floor, doors, keys and the rest,
 * and with which words an unfit one is refused. Text cases go through Build, which parses a string
 * and hands the result to BuildStandaloneLevel; the last test writes real files and goes through
 * ReadStandaloneLevel, so that failures to open or read count too. SMALL_LEVEL is the complete
 * level that several tests share and some extend. Its 12 records are counted on: adding or
 * removing one changes the expected sizes and record numbers.
 */
#include "StandaloneLevel.h"
#include "TestSupport.h"

namespace
{
// Each line is a code and eight values. Codes 20 to 29 are floor, start, exit, door, a door's open
// place, key, shotgun, force field, saw track and music, and 2 is an imp. For doors and keys the
// last value is the colour: 1 blue, 2 yellow, 3 red. The closing line end matters, as other tests
// append records straight after it.
const char* const SMALL_LEVEL = "20 100 0 -200 3000 0 4000 0 0\n"
                                "21 -1000 0 300 0 0 0 45 0\n"
                                "22 1000 0 -300 150 0 0 0 0\n"
                                "23 0 140 0 75 300 600 0 2\n"
                                "24 0 140 1000 0 0 0 0 2\n"
                                "25 -900 50 -900 0 0 0 0 2\n"
                                "25 -800 60 -700 0 0 0 0 3\n"
                                "26 -1000 0 1000 0 0 0 90 0\n"
                                "27 -500 150 600 50 300 900 180 200\n"
                                "28 -300 0 0 800 0 0 0 0\n"
                                "29 0 0 0 0 0 0 0 2\n"
                                "2 700 0 -900 0 0 0 0 0\n";

StandaloneLevel Build(const std::string& text)
{
    return BuildStandaloneLevel("mine.txt", ParseLevelText(text));
}

bool Same(const LayoutPoint& p, float x, float y, float z)
{
    // Exact comparison works here because the coordinates are whole numbers small enough for a
    // float to hold without rounding.
    return p.x == x && p.y == y && p.z == z;
}
} // namespace

TEST(StandaloneLevel, EveryLayoutRecordPutsItsObject)
{
    const StandaloneLevel level = Build(SMALL_LEVEL);
    EXPECT_TRUE(level.missing.empty());
    // All records are kept, not only the imp: eleven layout records and one object make 12.
    EXPECT_EQ(level.records.size(), 12u) << "the object records stay for the level start";
    const LevelLayout& l = level.layout;
    EXPECT_EQ(l.level, CUSTOM_LEVEL);
    // The floor record's position is its centre and its first and third sizes are width and depth;
    // the height is 0 and does not make the record bad.
    EXPECT_EQ(l.floor.width, 3000);
    EXPECT_EQ(l.floor.depth, 4000);
    EXPECT_EQ(l.floor.centreX, 100);
    EXPECT_EQ(l.floor.centreZ, -200);
    EXPECT_EQ(l.startX, -1000);
    EXPECT_EQ(l.startZ, 300);
    EXPECT_EQ(l.startHeading, 45);
    EXPECT_EQ(l.exitX, 1000);
    EXPECT_EQ(l.exitZ, -300);
    EXPECT_EQ(l.exitSize, 150);

    const DoorLayout& yellow = l.doors[DOOR_YELLOW];
    EXPECT_EQ(yellow.sizeX, 75);
    EXPECT_EQ(yellow.sizeY, 300);
    EXPECT_EQ(yellow.sizeZ, 600);
    // The door record sets both the current and the closed place, so the door starts shut. The
    // open place comes from the separate record 24 of the same colour.
    EXPECT_TRUE(Same(yellow.position, 0, 140, 0));
    EXPECT_TRUE(Same(yellow.closed, 0, 140, 0));
    EXPECT_TRUE(Same(yellow.open, 0, 140, 1000));
    EXPECT_EQ(yellow.color.red, 255);
    EXPECT_EQ(yellow.color.blue, 0);
    for (int d : {DOOR_BLUE, DOOR_RED})
        EXPECT_EQ(l.doors[d].position.y, kHiddenY) << "a door the file lacks is out of reach, below the floor";

    EXPECT_TRUE(Same(l.keys[DOOR_YELLOW].position, -900, 50, -900));
    // Key statuses do not follow the file's colour numbers: yellow is colour 2 but status 3, and
    // red is colour 3 but status 2. Mixing the two up would swap these keys.
    EXPECT_EQ(l.keys[DOOR_YELLOW].status, 3);
    EXPECT_TRUE(Same(l.keys[DOOR_RED].position, -800, 60, -700));
    EXPECT_EQ(l.keys[DOOR_RED].status, 2);
    EXPECT_EQ(l.keys[DOOR_BLUE].status, 0) << "no blue key";

    EXPECT_EQ(l.shotgunX, -1000);
    EXPECT_EQ(l.shotgunZ, 1000);
    EXPECT_EQ(l.shotgunRotation, 90);
    EXPECT_EQ(l.shotgunStatus, kShotgunStatus);

    EXPECT_TRUE(Same(l.forceField.centre, -500, 150, 600));
    EXPECT_EQ(l.forceField.sizeZ, 900);
    // The record's single angle, 180, fills both the rotation and the direction of travel, and its
    // last value is the speed.
    EXPECT_EQ(l.forceField.rotation, 180);
    EXPECT_EQ(l.forceField.direction, 180);
    EXPECT_EQ(l.forceField.speed, 200);
    // The track record gives the low end and a length, so -300 with 800 ends at -300 + 800 = 500.
    EXPECT_EQ(l.sawTrackMinX, -300);
    EXPECT_EQ(l.sawTrackMaxX, 500);
    // Music loops count from 1 in the file and from 0 in the array, so loop 2 is kMusicLoops[1].
    EXPECT_STREQ(l.musicFile, kMusicLoops[1]);
}

TEST(StandaloneLevel, WhatTheFileLacksTable)
{
    struct Case
    {
        const char* name;
        const char* text;
        // Parts are expected in a fixed order, floor, start, exit, whatever the text holds. A door
        // without its open place is listed as well, by colour, while a colour with no door at all
        // is not.
        std::vector<std::string> missing;
        // The missing parts joined into one phrase, with commas and a final "no"; it is empty when
        // the level is complete.
        const char* refusal;
    } cases[] = {
        {"nothing at all", "", {"floor", "start", "exit"}, "has no floor, no start and no exit"},
        {"a shipped level's records", "1 0 150 0 100 300 100 0 0\n2 500 0 -300 0 0 0 0 0\n",
         {"floor", "start", "exit"}, "has no floor, no start and no exit"},
        {"no exit", "20 0 0 0 3000 0 3000 0 0\n21 0 0 0 0 0 0 0 0\n", {"exit"}, "has no exit"},
        {"a door that cannot open",
         "20 0 0 0 3000 0 3000 0 0\n21 0 0 0 0 0 0 0 0\n22 9 0 9 100 0 0 0 0\n23 0 140 0 75 300 600 0 3\n",
         {"open place of the red door"}, "has no open place of the red door"},
        {"a bad record does not count", "20 0 0 0 0 0 3000 0 0\n21 0 0 0 0 0 0 0 0\n22 9 0 9 100 0 0 0 0\n",
         {"floor"}, "has no floor"},
        {"all there", SMALL_LEVEL, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StdoutCapture capture;
        const StandaloneLevel level = Build(c.text);
        EXPECT_EQ(level.missing, c.missing);
        EXPECT_EQ(StandaloneRefusal(level), c.refusal);
    }
}

TEST(StandaloneLevel, ABadLayoutRecordIsLeftOutAndNamedTable)
{
    struct Case
    {
        const char* record;
        const char* logged;
    } cases[] = {
        {"23 0 140 0 75 300 600 0 4", "record 2 names colour 4, not 1 (blue), 2 (yellow) or 3 (red); it is left out"},
        {"25 0 50 0 0 0 0 0 0", "record 2 names colour 0, not 1 (blue), 2 (yellow) or 3 (red); it is left out"},
        {"24 0 140 0 0 0 0 0 -1", "record 2 names colour -1, not 1 (blue), 2 (yellow) or 3 (red); it is left out"},
        {"23 0 140 0 75 0 600 0 1", "record 2 has a size not above zero in every axis; it is left out"},
        {"27 0 140 0 50 300 -9 0 200", "record 2 has a size not above zero in every axis; it is left out"},
        {"20 0 0 0 3000 0 0 0 0", "record 2 is a floor without width or depth; it is left out"},
        {"22 0 0 0 0 0 0 0 0", "record 2 is an exit of size 0; it is left out"},
        {"28 4000 0 0 -1 0 0 0 0", "record 2 is a saw track of length -1; it is left out"},
        {"29 0 0 0 0 0 0 0 3", "record 2 names music loop 3, not 1 to 2; it is left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        StdoutCapture capture;
        // The wall in front makes the tested record the second one, which is why each expected
        // line says record 2.
        const StandaloneLevel level = Build(std::string("1 0 150 0 100 300 100 0 0\n") + c.record + "\n");
        EXPECT_EQ(capture.Take(), "") << "whoever plays or checks the level tells it";
        // Comparing the whole list also shows that the wall passes and that the bad record is
        // named just once.
        EXPECT_EQ(level.leftOut, std::vector<std::string>{c.logged});
        // A door record that was turned down must leave no trace: the blue door stays at its
        // hidden height, as if the file had none.
        EXPECT_EQ(level.layout.doors[DOOR_BLUE].position.y, kHiddenY);
        // The first loop is the default, both when no music record is given and when the one given
        // names a loop out of range.
        EXPECT_STREQ(level.layout.musicFile, kMusicLoops[0]);
    }
}

TEST(StandaloneLevel, ALaterRecordReplacesAnEarlierOne)
{
    // The added records repeat codes 21 and 29, which the small level already has: the start moves
    // from (-1000, 300) to (5, 6), and loop 2 gives way to loop 1.
    const StandaloneLevel level = Build(std::string(SMALL_LEVEL) + "21 5 0 6 0 0 0 7 0\n29 0 0 0 0 0 0 0 1\n");
    EXPECT_EQ(level.layout.startX, 5);
    EXPECT_EQ(level.layout.startZ, 6);
    EXPECT_EQ(level.layout.startHeading, 7);
    EXPECT_STREQ(level.layout.musicFile, kMusicLoops[0]);
}

// A file that cannot be read, or is read only in part, is refused for what is wrong with it, not
// for the parts that were not read; nothing is logged.
TEST(StandaloneLevel, AFileNotReadWholeIsRefusedForWhyTable)
{
    TempDir dir;
    // The added record is the 13th, and its angle is too large for a 32-bit integer, so reading
    // has to stop there and not wrap the value.
    dir.Write("half.txt", std::string(SMALL_LEVEL) + "2 700 0 -900 0 0 0 99999999999 0\n");
    // The text ends in the middle of record 13, after the code and two values, which makes the 3
    // of 9 numbers in the refusal.
    dir.Write("cut.txt", std::string(SMALL_LEVEL) + "2 700 0");
    const struct
    {
        std::string path;
        const char* refusal;
    } cases[] = {
        {dir.File("none.txt"), "cannot be opened: no such file (No such file or directory)"},
        {dir.Path(), "cannot be opened: a folder, not a file (Is a directory)"},
        {dir.File("half.txt"), "stops at record 13: the angle '99999999999' is outside -2147483648 to 2147483647"},
        {dir.File("cut.txt"), "stops at record 13: cut short after 3 of its 9 numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        StdoutCapture capture;
        const StandaloneLevel level = ReadStandaloneLevel(c.path);
        EXPECT_EQ(StandaloneRefusal(level), c.refusal);
        EXPECT_EQ(capture.Take(), "");
    }
    // Being refused does not empty the level: the 12 good records ahead of the bad one are still
    // there.
    EXPECT_EQ(ReadStandaloneLevel(dir.File("half.txt")).records.size(), 12u) << "the records before the stop are kept";
}
