#include "RecordKeeper.h"
#include "LevelLayout.h"
#include "Log.h"
#include <filesystem>

CRecordKeeper::CRecordKeeper(const std::string& recordsPath, bool keepDemos)
    : path(recordsPath), demos(keepDemos), loaded(LoadRecords(recordsPath))
{
}

std::string CRecordKeeper::DemoPath(const LevelRun& run, bool fastest) const
{
    if (run.level == CUSTOM_LEVEL) return CustomRecordDemoPath(path, run.levelHash, run.difficulty, fastest);
    return RecordDemoPath(path, run.level, run.difficulty, fastest);
}

void CRecordKeeper::RecordSet(const LevelRun& run, bool fastest)
{
    const std::string demo = DemoPath(run, fastest);
    if (demos) {
        pendingDemos.push_back(demo);
        return;
    }
    std::error_code error;
    if (std::filesystem::remove(demo, error))
        LogLine("record demo " + demo + ": removed, the new record was set in a game started at its level");
}

RecordsBeaten CRecordKeeper::LevelEnded(const LevelRun& run)
{
    if (!Keeping()) return RecordsBeaten();
    const RecordsUpdate update = ApplyRun(loaded.table, run);
    loaded.table = update.table;
    SaveRecords(path, loaded.table);
    if (update.beaten.fastest) RecordSet(run, true);
    if (update.beaten.score) RecordSet(run, false);
    return update.beaten;
}

void CRecordKeeper::PassRecorded(const CDemoRecorder& recorder)
{
    if (pendingDemos.empty()) return;
    const std::string demo = recorder.KeptDemo();
    for (const std::string& demoPath : pendingDemos) {
        if (demo.empty()) {
            LogLine("record demo " + demoPath + ": the game was too long to keep, so the record has no new demo");
        } else if (SaveRecordDemo(demoPath, demo)) {
            LogLine("record demo " + demoPath + ": saved");
        }
    }
    pendingDemos.clear();
}
