// The scenario harness: the real game with the generated assets in a runtime folder of its
// own, stepped pass by pass through the application's own loop pass (3D scene, events,
// update tick with the loop's 33/33/34 ms times, 2D overlay) without the frame wait.
#pragma once
#include "GLWindow.h"
#include "MyGame.h"
#include "TestSupport.h"
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Exact comparison of positions, readable in failure messages.
inline bool operator==(const CVector& a, const CVector& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline void PrintTo(const CVector& v, std::ostream* out)
{
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

class ScenarioTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TestApplication(); }
    // A runtime folder with the generated pictures, models and sounds and the shipped levels.
    void SetUp() override;
    void TearDown() override;

    // Replaces a level file of the runtime folder.
    void WriteLevel(int level, const std::string& text);
    // OnInitialize through the application, then the first pass that shows the menu.
    void Start();
    // Runs `n` passes of the loop.
    void Pass(int n = 1);
    // Real SDL events through the queue, dispatched by the next pass. (x, y) has the origin at
    // the bottom-left, as the game's handlers see it.
    void PushMotion(int x, int y);
    void PushClick(int x, int y);
    void PushKey(SDLKey key, SDLMod mod = KMOD_NONE);
    // Starts a level from the menu the way the level buttons do.
    void StartLevel(int level);

    // Starts `level` from a level file holding `text`.
    void StartLevelWith(int level, const std::string& text);
    // The whole back buffer as RGBA bytes, bottom row first.
    static std::vector<uint8_t> ReadFrame();

    CApplication& app() { return TestApplication(); }

    TempDir runtime;
    std::unique_ptr<ScopedWorkingDir> inRuntime;
    std::unique_ptr<CMyGame> game;
};
