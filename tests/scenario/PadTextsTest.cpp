// The texts that name a key name the pad's button while the last input came from the pad, and
// the key again once the keyboard or the mouse is used: the door hint and the line under GAME OVER,
// as strings and as drawn, and the help screen's key caps and the records screen's line as drawn.
#include "KeyTexts.h"
#include "PadScenario.h"
#include "XInput.h"

namespace
{
// The door hint's line, origin bottom-left.
const int DOOR_HINT_Y0 = 510, DOOR_HINT_Y1 = 560;

std::vector<uint8_t> Rows(const std::vector<uint8_t>& frame, int width, int y0, int y1)
{
    return {frame.begin() + static_cast<long>(y0) * width * 4, frame.begin() + static_cast<long>(y1) * width * 4};
}
} // namespace

class PadTextsTest : public PadScenario
{
protected:
    // At the blue door with its key, the game paused so that nothing moves.
    void AtTheBlueDoor()
    {
        Play(1, "");
        game->blueDoor.SetColor(CColor::Grey());
        game->hasBlueKey = true;
        StandAt(game->blueDoor, FRONT);
        game->PauseGame();
        Pass();
    }
    std::string DoorHint() const { return OpenDoorHint(game->keyBindings, game->NamedPadButtons()); }
    std::vector<uint8_t> DoorHintShown()
    {
        Pass();
        return Rows(ReadFrame(), app().width, DOOR_HINT_Y0, DOOR_HINT_Y1);
    }
};

TEST_F(PadTextsTest, TheDoorHintNamesThePadsButtonAfterPadInputAndTheKeyAfterTheKeyboards)
{
    AtTheBlueDoor();
    EXPECT_EQ(DoorHint(), "PRESS E TO OPEN") << "no pad input yet";
    const std::vector<uint8_t> byKey = DoorHintShown();

    // X presses the pistol's key: input from the pad.
    Press(PAD_BUTTON_X);
    EXPECT_EQ(DoorHint(), "PRESS A TO OPEN");
    EXPECT_NE(DoorHintShown(), byKey);

    XInput input;
    input.PressKey(SDLK_2);
    Pass();
    input.ReleaseKey(SDLK_2);
    EXPECT_EQ(DoorHint(), "PRESS E TO OPEN");
    EXPECT_EQ(DoorHintShown(), byKey) << "drawn as before the pad";

    // A stick held presses no key, but is the pad's input all the same.
    Stick(PAD_AXIS_LEFT_X, 1, 0);
    game->ResumeGame();
    Pass();
    game->PauseGame();
    EXPECT_EQ(DoorHint(), "PRESS A TO OPEN");
    pad->Release();
}

TEST_F(PadTextsTest, AnActionWithoutAPadButtonNamesItsKeyAndReboundButtonsAreNamed)
{
    struct Case
    {
        const char* name;
        Action action;
        PadButton button;
        std::string (*text)(const KeyBindings&, const PadBindings*);
        const char* shown;
    };
    const Case cases[] = {
        {"the door, unbound", ACTION_OPEN_DOOR, PAD_NO_BUTTON, OpenDoorHint, "PRESS E TO OPEN"},
        {"the door on a shoulder", ACTION_OPEN_DOOR, PAD_BUTTON_LEFT_SHOULDER, OpenDoorHint, "PRESS LB TO OPEN"},
        {"the menu, by default", ACTION_MENU, PAD_BUTTON_BACK, RestartHint, "PRESS BACK TO RESTART"},
        {"the menu on the d-pad", ACTION_MENU, PAD_BUTTON_DPAD_UP, RestartHint, "PRESS D-PAD UP TO RESTART"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PadBindings buttons = DefaultPadBindings();
        buttons[c.action] = c.button;
        EXPECT_EQ(c.text(game->keyBindings, &buttons), c.shown);
    }
}

// The pictures that name keys, the help screen's key caps and the records screen's line on saved
// runs, name the pad's buttons after pad input (the door's cap "A", the line "BACK ENDS THE
// REPLAY"), and are drawn as before once the keyboard is used.
TEST_F(PadTextsTest, TheHelpScreenAndTheRecordsLineNameThePadsButtonsAfterPadInput)
{
    struct Case
    {
        const char* name;
        void (*open)(CMyGame&);
        void (*close)(CMyGame&);
        // Clear of the pad's focus frame: the door's cap row, the left of the records line.
        int x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"help", [](CMyGame& g) { g.showHelp = true; }, [](CMyGame& g) { g.showHelp = false; }, 90, 700 - 243 - 28,
         610, 700 - 243},
        {"records", [](CMyGame& g) { g.OpenRecords(); }, [](CMyGame& g) { g.recordsScreen.Close(); }, 100,
         700 - 587 - 28, 300, 700 - 587},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->NewGame();
        Pass();
        const auto shown = [&] {
            c.open(*game);
            Pass();
            std::vector<uint8_t> part;
            const std::vector<uint8_t> frame = ReadFrame();
            for (int y = c.y0; y < c.y1; y++)
                part.insert(part.end(), frame.begin() + (static_cast<long>(y) * app().width + c.x0) * 4,
                            frame.begin() + (static_cast<long>(y) * app().width + c.x1) * 4);
            c.close(*game);
            Pass();
            return part;
        };
        const std::vector<uint8_t> byKey = shown();
        // The d-pad moves the focus over the start screen: input from the pad.
        Press(PAD_BUTTON_DPAD_DOWN);
        ASSERT_TRUE(game->NamedPadButtons());
        EXPECT_NE(shown(), byKey);
        XInput input;
        input.PressKey(SDLK_2);
        Pass();
        input.ReleaseKey(SDLK_2);
        Pass();
        ASSERT_FALSE(game->NamedPadButtons());
        EXPECT_EQ(shown(), byKey) << "drawn as before the pad";
    }
}
