#include "RecordKeeper.h"
#include "Log.h"

CRecordKeeper::CRecordKeeper(const std::string& recordsPath) : path(recordsPath), loaded(LoadRecords(recordsPath))
{
}

RecordsBeaten CRecordKeeper::LevelEnded(const LevelRun& run)
{
    if (!Keeping()) return RecordsBeaten();
    const RecordsUpdate update = ApplyRun(loaded.table, run);
    loaded.table = update.table;
    SaveRecords(path, loaded.table);
    if (update.beaten.fastest) pendingDemos.push_back(RecordDemoPath(path, run.level, run.difficulty, true));
    if (update.beaten.score) pendingDemos.push_back(RecordDemoPath(path, run.level, run.difficulty, false));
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
