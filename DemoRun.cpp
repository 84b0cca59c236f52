/*
 * Runs the game live or replays a demo, and turns the outcome into an exit status and a summary
 * line. A live recording puts the application's seed and the window size into the demo's header; a
 * replay takes both from there, so the two runs start from the same random state in a window of
 * the same size. Application, game and recorder or player are locals of one call, and the input
 * source is set before the window opens and the loop starts.
 */
#include "DemoRun.h"
#include "Application.h"
#include "DemoPlayer.h"
#include "DemoRecorder.h"
#include "Log.h"
#include "MyGame.h"
#include <cstdio>
#include <vector>

const char* const GAME_VERSION = "1.0";

namespace
{
const uint16_t WINDOW_WIDTH = 900;
const uint16_t WINDOW_HEIGHT = 700;
const char* const CAPTION = "Rozizod";

void Say(const std::string& line)
{
    LogLine(line);
}

std::string Fixed(double value, int decimals)
{
    // snprintf writes at most 63 characters and the terminator here, so an overlong number is cut
    // instead of running past the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The demo at `path`, or nothing after its one-line reason.
std::optional<Demo> LoadDemo(const std::string& path)
{
    std::vector<uint8_t> bytes;
    const FileRead read = ReadWholeFile(path, bytes, DEMO_MAX_FILE_BYTES);
    if (read == FileRead::CannotOpen) {
        Say("demo " + path + ": cannot open the file");
        return std::nullopt;
    }
    if (read == FileRead::TooLarge) {
        // The shift by 20 bits divides by 1048576, which gives the limit in whole megabytes,
        // rounded down.
        Say("demo " + path + ": the file is larger than " + std::to_string(DEMO_MAX_FILE_BYTES >> 20) + " MB");
        return std::nullopt;
    }
    DemoReadResult result = ReadDemo(ByteSpan{bytes.data(), bytes.size()});
    if (!result.demo) Say("demo " + path + ": " + result.reason);
    // A member of a local is not moved on return by itself: without std::move the whole demo would
    // be copied. A refused file passes on the empty optional.
    return std::move(result.demo);
}

// The same line ends a recording and its replay, so the two can be compared.
std::string DemoSummary(const std::string& path, uint32_t passes, const CMyGame& game)
{
    return "demo " + path + ": " + std::to_string(passes) + " passes, level " +
           std::to_string(game.level) + ", mode " + ModeName(game.gameMode) + ", score " + std::to_string(game.score) +
           ", health " + std::to_string(game.healthBar.health);
}

std::string TimingSummary(const std::string& path, const PassTimeSummary& t)
{
    return "timedemo " + path + ": " + std::to_string(t.passes) + " passes in " + Fixed(t.seconds, 2) + " s, " +
           Fixed(t.passesPerSecond, 1) + " passes/s; pass ms median " + Fixed(t.passMedian, 2) + ", 99th " +
           Fixed(t.pass99th, 2) + ", worst " + Fixed(t.passWorst, 2) + "; tick ms median " + Fixed(t.tickMedian, 3);
}
} // namespace

int RunLive(const std::string& recordPath)
{
    CApplication app;
    CMyGame game;
    CDemoRecorder recorder;
    if (!recordPath.empty()) {
        DemoHeader header;
        header.gameVersion = GAME_VERSION;
        header.width = WINDOW_WIDTH;
        header.height = WINDOW_HEIGHT;
        // Run hands this same seed to srand, so it must not change between here and Run, or a
        // replay would draw other random numbers.
        header.seed = app.seed;
        if (!recorder.Open(recordPath, header)) {
            Say("demo " + recordPath + ": cannot create the file");
            return 1;
        }
        app.SetInput(&recorder);
    }
    // The loop needs a window and an OpenGL context: without them there is nothing to run.
    if (!app.OpenWindow(WINDOW_WIDTH, WINDOW_HEIGHT, CAPTION)) return 1;
    app.Run(&game);
    // Passes() is read after Close(), so the recorder has to keep its count when it closes.
    recorder.Close();
    if (!recordPath.empty()) Say(DemoSummary(recordPath, recorder.Passes(), game));
    return 0;
}

int PlayDemo(const std::string& path, bool timed)
{
    std::optional<Demo> demo = LoadDemo(path);
    if (!demo) return 1;
    CApplication app;
    CMyGame game;
    // Copied before the next line moves the demo into the player; the header is still needed for
    // the seed and the window size.
    const DemoHeader header = demo->header;
    CDemoPlayer player(std::move(*demo));
    CPassTimes times;
    app.seed = header.seed;
    app.SetInput(&player);
    // A timed replay drops the loop's wait for its frame slot, so passes follow each other at
    // once.
    app.SetFrameWait(!timed);
    if (timed) app.SetTiming(&times);
    if (!app.OpenWindow(header.width, header.height, CAPTION)) return 1;
    // Returns once the player reports its end or the game quits.
    app.Run(&game);
    player.Finish();
    // A replay that left the recorded course fails without a summary or timing figures, since they
    // would describe a different game.
    if (player.OutOfStep()) {
        Say("demo " + path + ": out of step at tick " + std::to_string(player.OutOfStepTick()) +
            " (first difference: " + player.Difference() + ")");
        return 1;
    }
    Say(DemoSummary(path, player.PassesPlayed(), game));
    if (timed) Say(TimingSummary(path, times.Summary()));
    return 0;
}
