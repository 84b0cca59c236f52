#include "DataLookup.h"
#include "DemoRun.h"
#include "Display.h"
#include "LevelVerdict.h"
#include "LiveRun.h"
#include "Options.h"
#include "StandaloneLevel.h"
#include <filesystem>
#include <iostream>

// Exit statuses: 0 played or answered --help/--version (--check-level: 0 the level can be finished, 1
// it has problems, 2 it cannot be read), 1 could not start (a level file that cannot
// be played, or a demo was refused or went out of step), 2 bad command line, 3 a recording stopped before the game ended
// (EXIT_RECORDING_FAILED).
int main(int argc, char** argv)
{
    const ParsedOptions parsed = ParseOptions(argc, argv);
    if (!parsed.Ok()) {
        std::cerr << "rozizod: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << VersionText() << "\n";
        return 0;
    }
    if (!options.checkLevel.empty()) {
        const LevelVerdict verdict = CheckLevelFile(options.checkLevel);
        for (const std::string& line : verdict.lines) std::cout << line << "\n";
        return verdict.status;
    }
    std::error_code noFolder;
    const std::string startDir = std::filesystem::current_path(noFolder).string();
    // Judged before anything else is looked for: the file is the player's, the rest the install's.
    if (!options.level.empty()) {
        const std::string refusal = StandaloneRefusal(ReadStandaloneLevel(options.level));
        if (!refusal.empty()) {
            std::cerr << "rozizod: level file " << options.level << " " << refusal << "; it cannot be played\n";
            return 1;
        }
    }
    std::string error;
    if (!EnterGameData(options.dataDir, error)) {
        std::cerr << error;
        return 1;
    }
    if (!FontUsable(error)) {
        std::cerr << error << "\n";
        return 1;
    }
    const std::string driver = FindDisplayDriver();
    if (driver.empty()) {
        std::cerr << NO_DISPLAY_MESSAGE << "\n";
        return 1;
    }
    UseOnlyVideoDriver(driver);
    ExitWhenDisplayLost();
    if (!options.playdemo.empty()) return PlayDemo(options, options.playdemo, false, startDir);
    if (!options.timedemo.empty()) return PlayDemo(options, options.timedemo, true, startDir);
    return RunLive(options, startDir);
}
