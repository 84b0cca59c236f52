// The real game with a pad of SDL 2's own plugged in (VirtualPad), read by the game's pads as any
// pad would be.
#pragma once
#include "DemoPlayer.h"
#include "DemoRecorder.h"
#include "PlayScenario.h"
#include "VirtualPad.h"
#include <cstdlib>
#include <memory>

class PadScenario : public PlayScenario
{
protected:
    void SetUp() override
    {
        PlayScenario::SetUp();
        pad = std::make_unique<VirtualPad>();
        if (!pad->Attached()) GTEST_SKIP() << "this SDL 2 attaches no virtual pad";
        Pass();
        ASSERT_NE(game->Notice().find("PAD PLUGGED IN: TEST PAD"), std::string::npos) << game->Notice();
    }
    void TearDown() override
    {
        pad.reset();
        app().SetInput(nullptr);
        PlayScenario::TearDown();
    }

    // Sets a stick (PAD_AXIS_LEFT_X or PAD_AXIS_RIGHT_X) to (x, y), y growing downwards.
    void Stick(PadAxis xAxis, float x, float y)
    {
        pad->SetAxis(xAxis, x);
        pad->SetAxis(static_cast<PadAxis>(xAxis + 1), y);
    }

    // Pressed for a pass and let go for one.
    void Press(PadButton button)
    {
        pad->SetButton(button, true);
        Pass();
        pad->SetButton(button, false);
        Pass();
    }

    // A new game from `seed`, recorded by `recorder` into `path` from its first pass.
    void StartRecorded(CDemoRecorder& recorder, const std::string& path, uint32_t seed)
    {
        DemoHeader header;
        header.gameVersion = "test";
        header.width = static_cast<uint16_t>(app().width);
        header.height = static_cast<uint16_t>(app().height);
        header.seed = seed;
        header.keyBindings = KeyCodes(game->keyBindings);
        ASSERT_TRUE(recorder.Open(path, header));
        game = std::make_unique<CMyGame>();
        app().SetInput(&recorder);
        std::srand(seed);
        Start();
    }

    // The demo at `path` replayed to its end into a new game, from its seed and with its keys, with
    // no pad read; it must stay in step.
    void ReplayWithoutAPad(const std::string& path)
    {
        std::vector<uint8_t> bytes;
        ASSERT_EQ(ReadWholeFile(path, bytes), FileRead::Ok);
        DemoReadResult read = ReadDemo(ByteSpan{bytes.data(), bytes.size()});
        ASSERT_TRUE(read.demo) << read.reason;
        CDemoPlayer player(*read.demo);
        game = std::make_unique<CMyGame>();
        game->keyBindings = KeyBindingsFromCodes(player.Header().keyBindings);
        app().SetInput(&player);
        std::srand(player.Header().seed);
        Start();
        while (!player.AtEnd()) Pass();
        player.Finish();
        app().SetInput(nullptr);
        EXPECT_FALSE(player.OutOfStep()) << "out of step at tick " << player.OutOfStepTick() << ": "
                                         << player.Difference();
    }

    std::unique_ptr<VirtualPad> pad;
};
