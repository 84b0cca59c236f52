// The options screen over the menu: the volumes (click or drag on their bars), full screen, the
// window scale, smooth motion (the frame rate) and the key of each action (click an action, then press its key). Every change is
// handed to `optionsChanged` at once; the screen's fixed parts are the picture optionsscreen.bmp.
#include "MyGame.h"
#include "KeyTexts.h"
#include <algorithm>
#include <cctype>

namespace
{
// Places in the game's coordinates (origin bottom-left), matching the wells and labels of
// optionsscreen.bmp.
const float BAR_X = 214, BAR_WIDTH = 300, BAR_HEIGHT = 22;
const float MUSIC_BAR_Y = 505, EFFECTS_BAR_Y = 425;
// A drag sets the bar whose row the pointer is in, this far above or below the bar's middle.
const float BAR_ROW = 30;
// The three value wells: full screen, the window scale and smooth motion.
const float WELL_X = 340, WELL_WIDTH = 120, WELL_HEIGHT = 38;
const float FULL_SCREEN_Y = 327, SCALE_Y = 257, SMOOTH_MOTION_Y = 187;
// The line under SCALE that says which scales fit this screen.
const int FITTING_SCALES_X = 64, FITTING_SCALES_Y = 212, FITTING_SCALES_SIZE = 14;
// The frame rates a click on the smooth motion well goes through, in order: those of common
// screens, of which the well offers the ones this machine was seen to keep.
const int SMOOTH_MOTION_RATES[] = {FRAME_RATE_LOWEST, 60, 75, 100, 120, 144, 165, FRAME_RATE_HIGHEST, FRAME_RATE_MAX};
// The key rows: the first's text line, the distance between rows, and where the row's text starts.
const float KEY_ROW_Y = 530, KEY_ROW_STEP = 48, KEY_LEFT = 470, KEY_RIGHT = 850;
const int ACTION_TEXT_X = 484, KEY_TEXT_X = 700;
const float BUTTON_Y = 65, DEFAULTS_X = 340, BACK_X = 560;
const int TEXT_SIZE = 18;

struct PlacedPicture
{
    CSprite* sprite;
    const char* picture;
    float x, y;
};

// The action whose row holds (x, y), or -1.
int KeyRowAt(float x, float y)
{
    if (x < KEY_LEFT || x > KEY_RIGHT) return -1;
    for (int a = 0; a < ACTION_COUNT; a++) {
        const float line = KEY_ROW_Y - a * KEY_ROW_STEP;
        if (y >= line - 14 && y <= line + 30) return a;
    }
    return -1;
}

int VolumeAt(float x)
{
    const float left = BAR_X - BAR_WIDTH / 2;
    return std::clamp(static_cast<int>((x - left) * FULL_VOLUME / BAR_WIDTH + 0.5f), 0, FULL_VOLUME);
}

// The rate after `rate` in SMOOTH_MOTION_RATES, skipping those above `kept` (one frame a tick and
// as many as it can are always offered); a rate from the settings file that is not among them goes
// to the next higher one offered.
int NextSmoothMotionRate(int rate, int kept)
{
    if (rate == FRAME_RATE_MAX) return SMOOTH_MOTION_RATES[0];
    for (const int next : SMOOTH_MOTION_RATES)
        if (next == FRAME_RATE_MAX || (next > rate && next <= kept)) return next;
    return FRAME_RATE_MAX;
}

// "FITS THIS SCREEN: 1 X", or "1 TO 3 X".
std::string FittingScalesText(int fitting)
{
    const std::string largest = std::to_string(fitting) + " X";
    return "FITS THIS SCREEN: " + (fitting > 1 ? "1 TO " + largest : largest);
}
} // namespace

int CentredTextX(const std::string& text, float x, int size)
{
    return static_cast<int>(x - text.size() * size / 4.0f);
}

bool Inside(float x, float y, float centreX, float centreY, float width, float height)
{
    return std::abs(x - centreX) <= width / 2 && std::abs(y - centreY) <= height / 2;
}

std::string Upper(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void CMyGame::OpenOptions()
{
    showOptions = true;
    bindingAction = -1;
    const PlacedPicture pictures[] = {
        {&optionsScreen, "optionsscreen.bmp", width / 2.0f, height / 2.0f},
        {&defaultsButton, "defaultsNorm.bmp", DEFAULTS_X, BUTTON_Y},
        {&backButton, "backNorm.bmp", BACK_X, BUTTON_Y},
    };
    for (const PlacedPicture& p : pictures) {
        LoadPicture(*p.sprite, p.picture);
        p.sprite->SetStatus(0);
        p.sprite->SetPosition(p.x, p.y);
    }
    const CColor ember(235, 110, 20);
    for (CHealthBar* bar : {&musicBar, &effectsBar}) {
        bar->SetSize(BAR_WIDTH, BAR_HEIGHT);
        bar->color = ember;
        bar->backgroundColor = CColor(40, 36, 34);
    }
    musicBar.SetPosition(BAR_X, MUSIC_BAR_Y);
    effectsBar.SetPosition(BAR_X, EFFECTS_BAR_Y);
}

void CMyGame::DrawOptions(CRenderer* renderer)
{
    optionsScreen.Draw(renderer);
    musicBar.SetHealth(playerOptions.musicVolume);
    effectsBar.SetHealth(playerOptions.effectsVolume);
    musicBar.Draw(renderer);
    effectsBar.Draw(renderer);
    litPictures.Draw(defaultsButton, renderer);
    litPictures.Draw(backButton, renderer);

    font.SetSize(TEXT_SIZE);
    font.SetColor(CColor::White());
    const float numberX = BAR_X + BAR_WIDTH / 2 + 12;
    font.DrawNumber(static_cast<int>(numberX), static_cast<int>(MUSIC_BAR_Y - 8), playerOptions.musicVolume);
    font.DrawNumber(static_cast<int>(numberX), static_cast<int>(EFFECTS_BAR_Y - 8), playerOptions.effectsVolume);
    const std::string fullScreen = playerOptions.fullScreen ? "ON" : "OFF";
    const std::string scale = std::to_string(playerOptions.windowScale) + " X";
    const std::string rate =
        playerOptions.frameRate == FRAME_RATE_MAX ? "MAX" : std::to_string(playerOptions.frameRate);
    font.SetColor(CColor::Yellow());
    font.DrawText(CentredTextX(fullScreen, WELL_X, TEXT_SIZE), static_cast<int>(FULL_SCREEN_Y - 8), fullScreen);
    // A scale too large for this screen opens at the largest that fits.
    font.SetColor(playerOptions.windowScale <= fittingWindowScale ? CColor::Yellow() : CColor::Grey());
    font.DrawText(CentredTextX(scale, WELL_X, TEXT_SIZE), static_cast<int>(SCALE_Y - 8), scale);
    font.SetColor(CColor::Yellow());
    font.DrawText(CentredTextX(rate, WELL_X, TEXT_SIZE), static_cast<int>(SMOOTH_MOTION_Y - 8), rate);

    font.SetSize(FITTING_SCALES_SIZE);
    font.SetColor(CColor::LightGrey());
    font.DrawText(FITTING_SCALES_X, FITTING_SCALES_Y, FittingScalesText(fittingWindowScale));
    font.SetSize(TEXT_SIZE);

    for (int a = 0; a < ACTION_COUNT; a++) {
        const int y = static_cast<int>(KEY_ROW_Y - a * KEY_ROW_STEP);
        const bool waiting = a == bindingAction;
        font.SetColor(waiting ? CColor::Yellow() : CColor::LightGrey());
        font.DrawText(ACTION_TEXT_X, y, ACTIONS[a].label);
        font.SetColor(CColor::Yellow());
        font.DrawText(KEY_TEXT_X, y, waiting ? "PRESS A KEY" : KeyLabel(keyBindings[a]));
    }
    font.SetColor(CColor::White());
}

void CMyGame::ClickOptions(float x, float y)
{
    bindingAction = KeyRowAt(x, y);
    keyCapture.Clear();
    PlayerOptions options = playerOptions;
    if (musicBar.HitTest(x, y) || effectsBar.HitTest(x, y)) {
        DragVolume(x, y);
    } else if (Inside(x, y, WELL_X, FULL_SCREEN_Y, WELL_WIDTH, WELL_HEIGHT)) {
        options.fullScreen = !options.fullScreen;
        ChangeOptions(options);
    } else if (Inside(x, y, WELL_X, SCALE_Y, WELL_WIDTH, WELL_HEIGHT)) {
        options.windowScale = options.windowScale % MAX_WINDOW_SCALE + 1;
        ChangeOptions(options);
    } else if (Inside(x, y, WELL_X, SMOOTH_MOTION_Y, WELL_WIDTH, WELL_HEIGHT)) {
        options.frameRate = NextSmoothMotionRate(options.frameRate, KeptFrameRate());
        ChangeOptions(options);
    } else if (defaultsButton.HitTest(x, y)) {
        keyBindings = DefaultKeyBindings();
        ChangeOptions(PlayerOptions());
    } else if (backButton.HitTest(x, y)) {
        CloseMenuScreen();
    }
}

void CMyGame::DragVolume(float x, float y)
{
    PlayerOptions options = playerOptions;
    if (std::abs(y - MUSIC_BAR_Y) <= BAR_ROW) options.musicVolume = VolumeAt(x);
    else if (std::abs(y - EFFECTS_BAR_Y) <= BAR_ROW) options.effectsVolume = VolumeAt(x);
    if (!(options == playerOptions)) ChangeOptions(options);
}

bool CMyGame::TakeOptionsKey(SDLKey key, SDLMod mod)
{
    if (bindingAction < 0) {
        if (key != SDLK_ESCAPE) return false;
        CloseMenuScreen();
        return true;
    }
    TakeBindingKey(keyCapture.KeyDown(key, mod));
    return true;
}

// A key that is no action's (IsBindable) leaves the screen waiting; Escape cancels the wait.
void CMyGame::TakeBindingKey(SDLKey key)
{
    if (key == SDLK_ESCAPE) bindingAction = -1;
    else if (IsBindable(key)) BindKey(static_cast<Action>(bindingAction), key);
}

// A key that another action has moves here, and that action takes this one's old key.
void CMyGame::BindKey(Action action, SDLKey key)
{
    bindingAction = -1;
    for (SDLKey& other : keyBindings)
        if (other == key) other = keyBindings[action];
    keyBindings[action] = key;
    ChangeOptions(playerOptions);
}

void CMyGame::ChangeOptions(const PlayerOptions& options)
{
    SetPlayerOptions(options);
    if (optionsChanged) optionsChanged();
}
