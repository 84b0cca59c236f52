#include "DemoStart.h"
#include "DemoPlayer.h"
#include "Difficulty.h"
#include "LevelLayout.h"
#include "Log.h"
#include "MyGame.h"
#include <cerrno>
#include <vector>

std::optional<Demo> LoadPlayableDemo(const std::string& path, const std::string& file)
{
    std::vector<uint8_t> bytes;
    const FileRead read = ReadWholeFile(file, bytes, DEMO_MAX_FILE_BYTES);
    if (read == FileRead::CannotOpen) {
        LogLine("demo " + path + ": cannot open the file" + FailureReason(OpenFailureReason(errno)));
        return std::nullopt;
    }
    if (read == FileRead::TooLarge) {
        LogLine("demo " + path + ": the file is larger than " + std::to_string(DEMO_MAX_FILE_BYTES >> 20) + " MB");
        return std::nullopt;
    }
    DemoReadResult result = ReadDemo(ByteSpan{bytes.data(), bytes.size()});
    if (!result.demo) {
        LogLine("demo " + path + ": " + result.reason);
        return std::nullopt;
    }
    if (result.demo->header.difficulty >= DIFFICULTY_COUNT) {
        LogLine("demo " + path + ": the starting difficulty " + std::to_string(result.demo->header.difficulty) +
            " is not one of the game's " + std::to_string(DIFFICULTY_COUNT));
        return std::nullopt;
    }
    if (result.demo->header.startLevel > CUSTOM_LEVEL) {
        LogLine("demo " + path + ": the starting level " + std::to_string(result.demo->header.startLevel) +
            " is not one of the game's");
        return std::nullopt;
    }
    return std::move(result.demo);
}

void StartAsRecorded(CMyGame& game, const Demo& demo)
{
    const DemoHeader& header = demo.header;
    game.keyBindings = KeyBindingsFromCodes(header.keyBindings);
    game.startingDifficulty = header.difficulty;
    if (header.startLevel != CUSTOM_LEVEL) {
        game.levelAtOnce = header.startLevel;
        return;
    }
    // The level comes from the recording; its name only stands for it.
    const std::vector<InputFile>* files = demo.passes.empty() ? nullptr : &demo.passes[0].files;
    game.levelFileAtOnce = files && !files->empty() ? files->front().name : "level";
}

std::string DemoSummary(const std::string& path, uint32_t passes, const CMyGame& game)
{
    return "demo " + path + ": " + std::to_string(passes) + " passes, level " +
           game.LevelLogName() + ", mode " + ModeName(game.gameMode) + ", score " + std::to_string(game.score) +
           ", health " + std::to_string(game.healthBar.health);
}

std::string OutOfStepLine(const std::string& path, const CDemoPlayer& player)
{
    return "demo " + path + ": out of step at tick " + std::to_string(player.OutOfStepTick()) +
           " (first difference: " + player.Difference() + ")";
}
