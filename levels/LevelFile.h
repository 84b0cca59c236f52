// The level file reader, shared by the game, the map renderer and the reachability check.
// A level file is plain text: records of nine signed decimal integers separated by white space.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Limits far above any real level (those hold a few hundred records in a few kilobytes) that
// still admit 100,000 records of any width: a larger file is refused unread, and a file with more
// records is refused when the record past the limit is reached.
constexpr uint64_t MAX_LEVEL_FILE_BYTES = uint64_t(16) << 20;
constexpr size_t MAX_LEVEL_RECORDS = 200000;

// The code of a wall record, the same in every level.
constexpr int WALL_CODE = 1;

struct LevelRecord
{
    int code;
    int x, y, z;
    int sizeX, sizeY, sizeZ;
    int angle;
    int extra;
};

// What a level text or file gave, before anything is logged.
struct LevelText
{
    std::vector<LevelRecord> records;
    // Why the text gives no level at all ("cannot be opened: ...", "more than ... records; the file
    // is refused", "holds 4 bytes but no record"); the records are then empty.
    std::string refusal;
    // Where reading stopped before the end of the text, naming the record ("record 14: the angle
    // 'abc' is not an integer", "record 21: cut short after 3 of its 9 numbers"); the records
    // before it are kept.
    std::string stop;
    // LevelContentHash of a file's bytes, when they were read.
    bool hashed = false;
    uint64_t hash = 0;

    // Unusable as a level: refused, or no record read from text that is not empty (an empty file is
    // a level of the fixed objects only).
    bool Damaged() const { return !refusal.empty() || (records.empty() && !stop.empty()); }
    // Read in part: some records, then a stop.
    bool HalfRead() const { return !records.empty() && !stop.empty(); }
};

// Parses `text` record by record. A record is kept only when all nine numbers were read, so
// trailing blanks add nothing. Reading ends at the first token that is not an integer in int
// range and at a record cut short, and the records before it are kept; text with more than
// MAX_LEVEL_RECORDS records gives none.
LevelText ReadLevelText(const std::string& text);
// The same, with what went wrong in one text (empty when the whole text was read).
std::vector<LevelRecord> ParseLevelText(const std::string& text, std::string* problem = nullptr);

// Reads and parses the file at `path` (ReadLevelFileBytes, then LevelTextOf), writing no log line:
// a file that cannot be opened, is larger than `maxBytes` or holds bytes but no record is refused.
LevelText ReadLevelFileText(const std::string& path, uint64_t maxBytes = MAX_LEVEL_FILE_BYTES);

// Reads the file at `path` as ReadLevelFileText does, and logs what went wrong as one line naming
// the file. `damaged` (if given) says whether the file is unusable as a level (LevelText::Damaged).
// `hash` (if given) receives LevelContentHash of the bytes read.
std::vector<LevelRecord> ReadLevelFile(const std::string& path, bool* damaged = nullptr, uint64_t* hash = nullptr);
// The file's bytes, or why there are none ("cannot be opened: no such file", "more than ... bytes;
// the file is refused"), writing no log line.
std::string ReadLevelFileBytes(const std::string& path, std::vector<uint8_t>& bytes,
                               uint64_t maxBytes = MAX_LEVEL_FILE_BYTES);
// The level text of a file's bytes: refused above MAX_LEVEL_FILE_BYTES or when they hold bytes but
// no record, and hashed.
LevelText LevelTextOf(const std::vector<uint8_t>& bytes);
// The one log line's text for what went wrong in `text`, or empty when nothing did.
std::string LevelTextProblem(const LevelText& text);

// The 64-bit FNV-1a hash of a level file's bytes: the key of a custom level's records.
uint64_t LevelContentHash(const uint8_t* bytes, size_t size);

// Logs "Level file PATH: TEXT" as one line: every message about a level file has this form.
void LogLevelFileLine(const std::string& path, const std::string& text);

// Why the record cannot be built, or empty when it can: a wall needs all three sizes above zero
// (a wall without extent would be drawn but could not be hit). The sizes are integers and so
// always finite.
std::string RecordProblem(const LevelRecord& record);
