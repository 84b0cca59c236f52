#include "RecordReplay.h"
#include "Application.h"
#include "DemoPlayer.h"
#include "DemoRun.h"
#include "Log.h"
#include "MyGame.h"
#include "RecordsFile.h"
#include <filesystem>

namespace
{
std::string Figure(bool there, const std::string& text)
{
    return there ? text : NO_RECORD_TEXT;
}

// The demo proving a figure, when the figure and its file are both there.
std::string SavedDemo(bool there, const std::string& recordsPath, int level, int difficulty, bool fastest)
{
    if (!there || recordsPath.empty()) return std::string();
    const std::string path = RecordDemoPath(recordsPath, level, difficulty, fastest);
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path : std::string();
}
} // namespace

RecordsView RecordsViewOf(const RecordsTable& table, const std::string& recordsPath)
{
    RecordsView view;
    for (int level = 1; level <= RECORD_LEVELS; level++)
        for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++) {
            const RecordEntry& entry = table.At(level, difficulty);
            RecordsRow& row = view.At(level, difficulty);
            row.figures[RECORD_SCORE] = Figure(entry.bestScore > 0, std::to_string(entry.bestScore));
            row.figures[RECORD_FASTEST] = Figure(entry.fastestTicks > 0, GameTimeText(entry.fastestTicks));
            row.figures[RECORD_KILLS] = Figure(entry.mostKills > 0, std::to_string(entry.mostKills));
            row.figures[RECORD_COMPLETIONS] = std::to_string(entry.completions);
            row.figures[RECORD_DEATHS] = std::to_string(entry.deaths);
            row.scoreDemo = SavedDemo(entry.bestScore > 0, recordsPath, level, difficulty, false);
            row.fastestDemo = SavedDemo(entry.fastestTicks > 0, recordsPath, level, difficulty, true);
        }
    return view;
}

void ReplayRecord(CApplication& app, CMyGame& live, const std::string& path)
{
    std::optional<Demo> demo = LoadPlayableDemo(path, path);
    if (!demo) return;
    CMyGame game;
    game.keyBindings = KeyBindingsFromCodes(demo->header.keyBindings);
    game.startingDifficulty = demo->header.difficulty;
    game.SetPlayerOptions(live.playerOptions);
    game.UseAssetsOf(live);
    const uint32_t seed = demo->header.seed;
    CDemoPlayer player(std::move(*demo));
    player.SetMenuKey(live.keyBindings[ACTION_MENU]);
    app.RunInside(&game, &player, seed);
    player.Finish();
    if (player.OutOfStep()) LogLine(OutOfStepLine(path, player));
    else LogLine(DemoSummary(path, player.PassesPlayed(), game) + (player.Stopped() ? ", stopped by the player" : ""));
    if (player.Closed()) live.StopGame();
}
