// The player's records file and the demos that prove its records: where they are, reading the
// table at start and writing it and a record's demo when a level ends. Every problem is one log
// line and the game goes on: with a fresh table for a file that could not be read, with the table
// in memory when it cannot be written.
#pragma once
#include "Records.h"
#include <string>

// The records file's name inside the player's data folder, and the folder of the record demos
// beside it.
extern const char* const RECORDS_FILE_NAME;
extern const char* const RECORD_DEMOS_FOLDER;

// records.cfg in the data folder (PlayerFiles.h); empty when there is no such folder.
std::string RecordsPath();

// The demo proving a record, in the folder of `recordsPath`: records/level1-normal-fastest.dem,
// records/bonus-hard-score.dem.
std::string RecordDemoPath(const std::string& recordsPath, int level, int difficulty, bool fastest);
// The same for a custom level, by its hash: records/0123456789abcdef-normal-score.dem.
std::string CustomRecordDemoPath(const std::string& recordsPath, uint64_t hash, int difficulty, bool fastest);

struct LoadedRecords
{
    RecordsTable table;
    // False when the file must not be written: there is no place for it, or a file the game could
    // not read stays where it is.
    bool writable = true;
};

// The table at `path`. A missing file gives an empty table without a word; a refused file is kept
// under a .bad name (KeepBadFile) and gives an empty table.
LoadedRecords LoadRecords(const std::string& path);

// Writes the table atomically; false after one log line saying why not.
bool SaveRecords(const std::string& path, const RecordsTable& table);
// Writes a record's demo atomically; false after one log line saying why not.
bool SaveRecordDemo(const std::string& path, const std::string& bytes);
