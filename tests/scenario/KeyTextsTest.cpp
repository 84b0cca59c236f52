// The texts that name a key name the player's: the help screen, the records screen's line on
// replays, the door hint and the line under GAME OVER, read back from the frame with rebound keys, against the same frames with the default
// keys. A text differs where its key differs, and is the same pixel for pixel where it does not;
// on the help screen only the parts naming a rebound key change.
#include "PlayScenario.h"
#include <cstdlib>
#include <map>

namespace
{
// A rectangle of the frame, x0 <= x < x1, y0 <= y < y1, origin bottom-left.
struct Region
{
    int x0, y0, x1, y1;
    bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Where the help screen names each action's key (the tiles of helpkeys.bmp): the key cap of its row
// with the row's text, or the shotgun's line among the pickups.
Region CapRow(int tileTop)
{
    return {90, 700 - tileTop - 28, 610, 700 - tileTop};
}
const std::map<Action, std::vector<Region>> HELP_PLACES = {
    {ACTION_RUN, {CapRow(162)}},
    {ACTION_PISTOL, {CapRow(216)}},
    {ACTION_SHOTGUN, {CapRow(216), {296, 700 - 485 - 28, 816, 700 - 485}}},
    {ACTION_OPEN_DOOR, {CapRow(243)}},
    {ACTION_PAUSE, {CapRow(270)}},
    {ACTION_MENU, {CapRow(297)}},
};
// The records screen's line on saved runs, the door hint's line and the line under GAME OVER.
const Region RECORDS_LINE = {100, 700 - 587 - 28, 800, 700 - 587};
const Region DOOR_HINT = {0, 510, 900, 560};
const Region RESTART = {0, 290, 900, 345};

struct Frames
{
    std::vector<uint8_t> help, records, door, gameOver;
};
} // namespace

class KeyTextsTest : public PlayScenario
{
protected:
    Frames Draw(const KeyBindings& keys)
    {
        game->keyBindings = keys;
        Frames frames;
        game->NewGame();
        Pass();
        game->showHelp = true;
        frames.help = Shown();
        game->showHelp = false;
        game->OpenRecords();
        frames.records = Shown();
        game->recordsScreen.Close();

        // The same level each time, to the imps' random steps.
        std::srand(1);
        StartLevelWith(1, "");
        // A grey door, so that the blue hint shows in front of it.
        game->blueDoor.SetColor(CColor::Grey());
        game->PauseGame();
        game->hasBlueKey = true;
        StandAt(game->blueDoor, FRONT);
        frames.door = Shown();

        game->levelCompleted = false;
        game->GameOver();
        frames.gameOver = Shown();
        return frames;
    }

    // The frame of the next pass.
    std::vector<uint8_t> Shown()
    {
        Pass();
        return ReadFrame();
    }

    // The pixels of `a` and `b` that differ, and of those how many lie outside every region of `places`.
    static std::pair<int, int> Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                           const Region& within, const std::vector<Region>& places)
    {
        int differ = 0, outside = 0;
        const int width = TestApplication().width;
        for (int y = within.y0; y < within.y1; y++)
            for (int x = within.x0; x < within.x1; x++) {
                const size_t at = (size_t(y) * width + x) * 4;
                if (std::equal(&a[at], &a[at] + 3, &b[at])) continue;
                differ++;
                bool placed = false;
                for (const Region& r : places) placed = placed || r.Holds(x, y);
                outside += !placed;
            }
        return {differ, outside};
    }
};

TEST_F(KeyTextsTest, TextsNameTheBoundKeysAndStayAsTheyWereWithTheDefaults)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<Action, SDLKey>> keys;
        bool door, restart;
    };
    const Case cases[] = {
        {"the default keys", {}, false, false},
        {"open door on R", {{ACTION_OPEN_DOOR, SDLK_r}}, true, false},
        {"pause on P", {{ACTION_PAUSE, SDLK_p}}, false, false},
        {"back to the menu on F3", {{ACTION_MENU, SDLK_F3}}, false, true},
        {"open door, pause and back to the menu", {{ACTION_OPEN_DOOR, SDLK_r}, {ACTION_PAUSE, SDLK_p}, {ACTION_MENU, SDLK_F3}},
         true, true},
        {"run on a long name", {{ACTION_RUN, SDLK_PAGEDOWN}}, false, false},
        {"pistol and shotgun", {{ACTION_PISTOL, SDLK_RIGHTBRACKET}, {ACTION_SHOTGUN, SDLK_LEFTBRACKET}}, false, false},
        {"the shotgun alone", {{ACTION_SHOTGUN, SDLK_4}}, false, false},
        {"the screenshot key, named by no text", {{ACTION_SCREENSHOT, SDLK_F11}}, false, false},
    };
    const Region whole = {0, 0, 900, 700};
    // The first level started in a game draws its scene a little otherwise than the later ones (the
    // floor's pixels, the big counter's size): the reference is the second.
    Draw(DefaultKeyBindings());
    const Frames defaults = Draw(DefaultKeyBindings());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyBindings keys = DefaultKeyBindings();
        std::vector<Region> places;
        for (const auto& [action, key] : c.keys) {
            keys[action] = key;
            if (HELP_PLACES.count(action)) places.insert(places.end(), HELP_PLACES.at(action).begin(), HELP_PLACES.at(action).end());
        }
        const Frames frames = Draw(keys);

        const auto [helpDiffers, helpOutside] = Differences(defaults.help, frames.help, whole, places);
        EXPECT_EQ(helpDiffers > 0, !places.empty()) << helpDiffers << " pixels of the help screen differ";
        EXPECT_EQ(helpOutside, 0) << "the help screen changed outside the parts naming a rebound key";
        for (const Region& place : places) EXPECT_GT(Differences(defaults.help, frames.help, place, {}).first, 0);

        const bool menuKey = keys[ACTION_MENU] != SDLK_F2;
        EXPECT_EQ(Differences(defaults.records, frames.records, RECORDS_LINE, {}).first > 0, menuKey) << "the records line";
        EXPECT_EQ(Differences(defaults.records, frames.records, whole, {RECORDS_LINE}).second, 0) << "beside the records line";
        EXPECT_EQ(Differences(defaults.door, frames.door, DOOR_HINT, {}).first > 0, c.door) << "the door hint";
        EXPECT_EQ(Differences(defaults.door, frames.door, whole, {DOOR_HINT}).second, 0) << "beside the door hint";
        EXPECT_EQ(Differences(defaults.gameOver, frames.gameOver, RESTART, {}).first > 0, c.restart) << "the restart line";
        // The soldier still touches the door: its hint shows over the game too.
        EXPECT_EQ(Differences(defaults.gameOver, frames.gameOver, whole, {RESTART, DOOR_HINT}).second, 0)
            << "beside the restart line";
    }
}
