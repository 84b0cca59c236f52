// Keeps the player's records during a live game: the table read at start, brought up to date and
// written when a level ends, and the demo of a run that set a new best score or fastest time saved
// beside it once the pass that ended the level is recorded.
#pragma once
#include "DemoRecorder.h"
#include "RecordsFile.h"
#include <string>
#include <vector>

// The most input a live game keeps in memory for the demos of its records: some hours of play.
const size_t RECORD_DEMO_MAX_BYTES = 16u << 20;

class CRecordKeeper
{
public:
    // Reads the table at `path` (RecordsPath()); with an empty path it keeps nothing.
    explicit CRecordKeeper(const std::string& path);

    bool KeepsDemos() const { return Keeping(); }
    // Whether records are kept: there is a place for the file and it could be read or replaced.
    bool Keeping() const { return loaded.writable; }
    const RecordsTable& Table() const { return loaded.table; }
    const std::string& Path() const { return path; }

    // A level that ended: the table after `run`, written; the records it beat.
    RecordsBeaten LevelEnded(const LevelRun& run);
    // After each recorded pass: saves the demo kept by `recorder` for the records the pass set,
    // to be watched from pass `runStart`, the start of the run that set them.
    void PassRecorded(const CDemoRecorder& recorder, uint32_t runStart);

private:
    // The demo of the run's record.
    std::string DemoPath(const LevelRun& run, bool fastest) const;
    std::string path;
    LoadedRecords loaded;
    // The demo files waiting for the pass that set their records.
    std::vector<std::string> pendingDemos;
};
