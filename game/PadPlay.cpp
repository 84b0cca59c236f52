#include "PadPlay.h"
#include "Game.h"
#include "Model.h"
#include "ScreenText.h"
#include <algorithm>
#include <cmath>

namespace
{
// A stick moves when its direction turns by more than this (degrees): a still stick's trembling
// leaves the aim alone.
const float STICK_MOVED_DEGREES = 1;
// The running stick pushed all the way turns the soldier by up to this in one pass.
const float LARGEST_TURN_DEGREES = 180;
const float HURT_PULSE = 0.6f;
const uint32_t HURT_PULSE_MS = 200;
const float SHOTGUN_PULSE = 1.0f;
const uint32_t SHOTGUN_PULSE_MS = 120;
const PadButton WEAPON_CHANGE_BUTTONS[] = {PAD_BUTTON_LEFT_SHOULDER, PAD_BUTTON_RIGHT_SHOULDER};

SDL_Event KeyEvent(SDLKey key, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return event;
}

// The key of `action` pressed and let go, as a tap on the keyboard does.
void Tap(const KeyBindings& keys, Action action, PadInput& input)
{
    input.Add(KeyEvent(keys[action], true));
    input.Add(KeyEvent(keys[action], false));
}

float Degrees(float radians)
{
    return radians * 180 / static_cast<float>(M_PI);
}

// From `from` to `to` the short way round, in degrees (-180 to 180).
float TurnBetween(float from, float to)
{
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    return turn;
}

bool Moved(float x, float y, float fromX, float fromY)
{
    return std::fabs(TurnBetween(Degrees(std::atan2(fromY, fromX)), Degrees(std::atan2(y, x)))) > STICK_MOVED_DEGREES;
}

bool IsBound(const PadOptions& pad, PadButton button)
{
    for (const PadButton bound : pad.buttons)
        if (bound == button) return true;
    return false;
}
} // namespace

void CPadPlay::Read(CGame& game, const PadPlayScene& scene, CPads& pads, PadInput& input)
{
    FollowPlugs(game, scene, pads, input);
    const PadState& now = pads.State();
    if (!game.IsMenuMode()) PressButtons(game, scene, now, input);
    if (game.IsRunning()) RunAndAim(game, scene, now, input);
    else aiming = running = turning = false;
    Rumble(game, scene, pads);
    last = now;
}

void CPadPlay::FollowPlugs(CGame& game, const PadPlayScene& scene, const CPads& pads, PadInput& input)
{
    if (pads.Change() == PAD_UNCHANGED) return;
    const std::string name = Upper(pads.Name());
    if (pads.Change() == PAD_PULLED_OUT) {
        const bool pauses = game.IsRunning();
        if (pauses) Tap(scene.keys, ACTION_PAUSE, input);
        pausedByPad = pauses || (pausedByPad && game.IsPaused());
        game.ShowNotice(FontLetters("PAD PULLED OUT: " + name + (pauses ? " - THE GAME IS PAUSED" : "")));
    } else if (pads.Change() == PAD_PLUGGED_IN) {
        const bool resumes = pausedByPad && game.IsPaused();
        if (resumes) Tap(scene.keys, ACTION_PAUSE, input);
        pausedByPad = false;
        game.ShowNotice(FontLetters("PAD PLUGGED IN: " + name));
    }
}

// Each bound button presses its action's key and lets it go as the key would be; the run is held.
void CPadPlay::PressButtons(const CGame& game, const PadPlayScene& scene, const PadState& now, PadInput& input)
{
    const PadBindings& buttons = scene.pad.buttons;
    // The screenshot's key goes to the application in front of the game, as the keyboard's does.
    for (int a = 0; a <= ACTION_SCREENSHOT; a++) {
        const PadButton b = buttons[a];
        if (b == PAD_NO_BUTTON || a == ACTION_RUN || now.buttons[b] == last.buttons[b]) continue;
        input.Add(KeyEvent(scene.keys[a], now.buttons[b]));
    }
    bool change = now.axes[PAD_AXIS_LEFT_TRIGGER] > TRIGGER_PULLED && last.axes[PAD_AXIS_LEFT_TRIGGER] <= TRIGGER_PULLED;
    for (const PadButton b : WEAPON_CHANGE_BUTTONS)
        change = change || (now.buttons[b] && !last.buttons[b] && !IsBound(scene.pad, b));
    if (change && game.IsRunning()) Tap(scene.keys, scene.shotgunSelected ? ACTION_PISTOL : ACTION_SHOTGUN, input);
}

void CPadPlay::RunAndAim(CGame& game, const PadPlayScene& scene, const PadState& now, PadInput& input)
{
    const PadOptions& pad = scene.pad;
    // Each stick's y axis follows its x axis.
    const int runAxis = pad.swapSticks ? PAD_AXIS_RIGHT_X : PAD_AXIS_LEFT_X;
    const int aimAxis = pad.swapSticks ? PAD_AXIS_LEFT_X : PAD_AXIS_RIGHT_X;
    const StickOutput run = ShapeStick(now.axes[runAxis], now.axes[runAxis + 1], pad.runDeadZone, pad.curve);
    const StickOutput aim = ShapeStick(now.axes[aimAxis], now.axes[aimAxis + 1], pad.aimDeadZone, STICK_LINEAR_CURVE);
    const PadButton runButton = pad.buttons[ACTION_RUN];
    if (run.Pushed() || (runButton != PAD_NO_BUTTON && now.buttons[runButton]))
        input.Hold(scene.keys[ACTION_RUN]);
    if (now.axes[PAD_AXIS_RIGHT_TRIGGER] > TRIGGER_PULLED) input.fire = true;
    // The mouse moved since the pad last pointed: it leads until a stick moves.
    if (scene.pointerX != pointedX || scene.pointerY != pointedY) turning = false;
    if (aim.Pushed()) {
        if (!aiming || Moved(aim.x, aim.y, aimX, aimY)) {
            const CVector soldier = game.WorldToScreen(scene.soldier.GetPosition());
            PointAt(game, soldier.x + aim.x * PAD_AIM_DISTANCE, soldier.y - aim.y * PAD_AIM_DISTANCE, input);
            aimX = aim.x;
            aimY = aim.y;
        }
        aiming = true;
        turning = false;
        running = run.Pushed();
        return;
    }
    // Let go of the aim: the running stick leads again.
    if (aiming) running = false;
    aiming = false;
    TurnWithRunningStick(game, scene, run, input);
}

void CPadPlay::TurnWithRunningStick(CGame& game, const PadPlayScene& scene, const StickOutput& run, PadInput& input)
{
    const CVector at = scene.soldier.GetPosition();
    const CVector soldier = game.WorldToScreen(at);
    if (!run.Pushed()) {
        running = turning = false;
        return;
    }
    if (!running || Moved(run.x, run.y, runX, runY)) {
        const CVector to =
            game.ScreenToFloor(static_cast<int>(soldier.x + run.x * PAD_AIM_DISTANCE), static_cast<int>(soldier.y - run.y * PAD_AIM_DISTANCE));
        turnTo = Degrees(std::atan2(at.z - to.z, to.x - at.x));
        turning = true;
        runX = run.x;
        runY = run.y;
    }
    running = true;
    if (!turning) return;
    const float turn = TurnBetween(scene.soldier.GetRotation(), turnTo);
    const float largest = LARGEST_TURN_DEGREES * run.push;
    const float heading = std::fabs(turn) <= largest ? turnTo : scene.soldier.GetRotation() + std::copysign(largest, turn);
    turning = heading != turnTo;
    // A point on the heading, as far away on the floor as the crosshair stands on screen.
    const CVector reach = game.ScreenToFloor(static_cast<int>(soldier.x + PAD_AIM_DISTANCE), static_cast<int>(soldier.y));
    const float distance = std::hypot(reach.x - at.x, reach.z - at.z);
    const float radians = heading * static_cast<float>(M_PI) / 180;
    const CVector point = game.WorldToScreen(
        CVector(at.x + distance * std::cos(radians), at.y, at.z - distance * std::sin(radians)));
    PointAt(game, point.x, point.y, input);
}

// Pointer motion to (x, y) in the game's coordinates (origin at the bottom-left), as the mouse
// would move there: the soldier faces the floor under it and the crosshair stands on it.
void CPadPlay::PointAt(const CGame& game, float x, float y, PadInput& input)
{
    const int px = std::clamp(static_cast<int>(std::lround(x)), 0, game.width - 1);
    const int py = std::clamp(static_cast<int>(std::lround(y)), 0, game.height - 1);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Uint16>(px);
    event.motion.y = static_cast<Uint16>(game.height - py);
    input.Add(event);
    pointedX = static_cast<float>(px);
    pointedY = static_cast<float>(py);
}

void CPadPlay::Rumble(const CGame& game, const PadPlayScene& scene, CPads& pads)
{
    const bool sameRun = scene.levelRuns == levelRuns && game.IsRunning();
    if (sameRun && scene.pad.rumble) {
        if (scene.health < health) pads.Rumble(HURT_PULSE, HURT_PULSE_MS);
        if (scene.shotgunSelected && scene.shells < shells) pads.Rumble(SHOTGUN_PULSE, SHOTGUN_PULSE_MS);
    }
    health = scene.health;
    shells = scene.shells;
    levelRuns = scene.levelRuns;
}
