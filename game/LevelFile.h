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

// Parses `text` record by record. A record is kept only when all nine numbers were read, so
// trailing blanks add nothing. Reading ends at the first token that is not an integer in int
// range, and the records before it are kept; text with more than MAX_LEVEL_RECORDS records gives
// none. `problem` then says what went wrong (empty when the whole text was read).
std::vector<LevelRecord> ParseLevelText(const std::string& text, std::string* problem = nullptr);

// Reads the file at `path`. A file that cannot be opened or is larger than MAX_LEVEL_FILE_BYTES
// gives no records; that and the parser's problems are logged as one line naming the file, as is
// a file that holds bytes but no record. `damaged` (if given) says whether the file is unusable as
// a level: it cannot be opened, is refused, or gives no record although it is not empty (an empty
// file is a level of the fixed objects only).
// `hash` (if given) receives LevelContentHash of the bytes read.
std::vector<LevelRecord> ReadLevelFile(const std::string& path, bool* damaged = nullptr, uint64_t* hash = nullptr);
// ReadLevelFile in two steps: the file's bytes (false after the line saying why there are none),
// then the records of the bytes, named `path` in their lines.
bool ReadLevelFileBytes(const std::string& path, std::vector<uint8_t>& bytes);
std::vector<LevelRecord> LevelRecordsOf(const std::string& path, const std::vector<uint8_t>& bytes,
                                        bool* damaged = nullptr, uint64_t* hash = nullptr);

// The 64-bit FNV-1a hash of a level file's bytes: the key of a custom level's records.
uint64_t LevelContentHash(const uint8_t* bytes, size_t size);

// Logs "Level file PATH: TEXT" as one line: every message about a level file has this form.
void LogLevelFileLine(const std::string& path, const std::string& text);

// Why the record cannot be built, or empty when it can: a wall needs all three sizes above zero
// (a wall without extent would be drawn but could not be hit). The sizes are integers and so
// always finite.
std::string RecordProblem(const LevelRecord& record);
