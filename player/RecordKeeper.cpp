#include "RecordKeeper.h"
#include "LevelLayout.h"
#include "Log.h"

CRecordKeeper::CRecordKeeper(const std::string& recordsPath)
    : path(recordsPath), loaded(LoadRecords(recordsPath))
{
}

std::string CRecordKeeper::DemoPath(const LevelRun& run, bool fastest) const
{
    if (run.level == CUSTOM_LEVEL) return CustomRecordDemoPath(path, run.levelHash, run.difficulty, fastest);
    return RecordDemoPath(path, run.level, run.difficulty, fastest);
}

RecordsBeaten CRecordKeeper::LevelEnded(const LevelRun& run)
{
    if (!Keeping()) return RecordsBeaten();
    const RecordsUpdate update = ApplyRun(loaded.table, run);
    loaded.table = update.table;
    SaveRecords(path, loaded.table);
    if (update.beaten.fastest) pendingDemos.push_back(DemoPath(run, true));
    if (update.beaten.score) pendingDemos.push_back(DemoPath(run, false));
    return update.beaten;
}

void CRecordKeeper::PassRecorded(const CDemoRecorder& recorder, uint32_t runStart)
{
    if (pendingDemos.empty()) return;
    const std::string demo = recorder.KeptDemo(runStart);
    for (const std::string& demoPath : pendingDemos) {
        if (demo.empty()) {
            LogLine("record demo " + demoPath + ": the game was too long to keep, so the record has no new demo");
        } else if (SaveRecordDemo(demoPath, demo)) {
            LogLine("record demo " + demoPath + ": saved");
        }
    }
    pendingDemos.clear();
}
