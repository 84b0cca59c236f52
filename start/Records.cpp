#include "Records.h"
#include <sstream>
#include <vector>

namespace {

const char* const LEVEL_NAMES[RECORD_LEVELS] = {"level1", "level2", "bonus"};
// Written for a figure the table does not have yet: a level never completed has no fastest time.
const char* const NONE = "-";
const char* const HEADER =
    "# Rozizod records: written by the game when a level ends. One line per level and difficulty:\n"
    "# level difficulty best-score fastest-ticks most-kills completions deaths\n"
    "# (fastest-ticks: update ticks, 30 a second of game time; - when never completed)\n";
const int FIELDS = 7;
const int LIMIT = 2147483647;

int LevelByName(const std::string& name)
{
    for (int i = 0; i < RECORD_LEVELS; i++)
        if (name == LEVEL_NAMES[i]) return i + 1;
    return 0;
}

int DifficultyByName(const std::string& name)
{
    for (int i = 0; i < DIFFICULTY_COUNT; i++)
        if (name == DIFFICULTY_LEVELS[i].name) return i;
    return -1;
}

// A count of digits only, at most LIMIT; -1 when the text is not one.
long long Count(const std::string& text)
{
    if (text.empty() || text.size() > 10) return -1;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value <= LIMIT ? value : -1;
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Reads one record line into `table`; the reason it cannot be one, or empty.
std::string ReadLine(const std::string& line, RecordsTable& table, bool seen[RECORD_LEVELS][DIFFICULTY_COUNT])
{
    const std::vector<std::string> words = Words(line);
    if (words.size() != FIELDS) return std::to_string(words.size()) + " fields, not " + std::to_string(FIELDS);
    const int level = LevelByName(words[0]);
    if (level == 0) return "no level is called \"" + words[0] + "\"";
    const int difficulty = DifficultyByName(words[1]);
    if (difficulty < 0) return "no difficulty is called \"" + words[1] + "\"";
    if (seen[level - 1][difficulty]) return "a second line for " + words[0] + " " + words[1];
    seen[level - 1][difficulty] = true;
    long long numbers[FIELDS] = {};
    for (int i = 2; i < FIELDS; i++) {
        numbers[i] = i == 3 && words[i] == NONE ? 0 : Count(words[i]);
        if (numbers[i] < 0 || (i == 3 && words[i] == "0"))
            return "\"" + words[i] + "\" is not a count";
    }
    RecordEntry& r = table.At(level, difficulty);
    r.bestScore = static_cast<int>(numbers[2]);
    r.fastestTicks = static_cast<uint32_t>(numbers[3]);
    r.mostKills = static_cast<int>(numbers[4]);
    r.completions = static_cast<int>(numbers[5]);
    r.deaths = static_cast<int>(numbers[6]);
    return "";
}

int Above(int value)
{
    return value < LIMIT ? value + 1 : value;
}

}  // namespace

bool RecordEntry::operator==(const RecordEntry& o) const
{
    return bestScore == o.bestScore && fastestTicks == o.fastestTicks && mostKills == o.mostKills &&
           completions == o.completions && deaths == o.deaths;
}

bool RecordsTable::operator==(const RecordsTable& other) const
{
    for (int level = 1; level <= RECORD_LEVELS; level++)
        for (int d = 0; d < DIFFICULTY_COUNT; d++)
            if (!(At(level, d) == other.At(level, d))) return false;
    return true;
}

const char* RecordLevelName(int level)
{
    return LEVEL_NAMES[level - 1];
}

RecordsUpdate ApplyRun(const RecordsTable& table, const LevelRun& run)
{
    RecordsUpdate update{table, {}};
    if (run.level < 1 || run.level > RECORD_LEVELS || run.difficulty < 0 || run.difficulty >= DIFFICULTY_COUNT)
        return update;
    RecordEntry& r = update.table.At(run.level, run.difficulty);
    if (run.completed) {
        r.completions = Above(r.completions);
        update.beaten.fastest = run.ticks > 0 && (r.fastestTicks == 0 || run.ticks < r.fastestTicks);
        if (update.beaten.fastest) r.fastestTicks = run.ticks;
    } else {
        r.deaths = Above(r.deaths);
    }
    update.beaten.score = run.score > r.bestScore;
    if (update.beaten.score) r.bestScore = run.score;
    update.beaten.kills = run.kills > r.mostKills;
    if (update.beaten.kills) r.mostKills = run.kills;
    return update;
}

RecordsReadResult ReadRecords(const uint8_t* data, size_t size)
{
    RecordsReadResult result;
    if (size > RECORDS_MAX_BYTES) {
        result.refusal = RecordsTooLargeRefusal();
        return result;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool seen[RECORD_LEVELS][DIFFICULTY_COUNT] = {};
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        number++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (unsigned char c : line)
            if ((c < 0x20 && c != '\t') || c == 0x7f) {
                result.refusal = "line " + std::to_string(number) + ": not text";
                result.table = RecordsTable();
                return result;
            }
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        const std::string reason = ReadLine(line, result.table, seen);
        if (!reason.empty()) {
            result.refusal = "line " + std::to_string(number) + ": " + reason;
            result.table = RecordsTable();
            return result;
        }
    }
    return result;
}

std::string RecordsTooLargeRefusal()
{
    return "the file is larger than " + std::to_string(RECORDS_MAX_BYTES / 1024) + " KB";
}

std::string RecordsText(const RecordsTable& table)
{
    std::ostringstream out;
    out << HEADER;
    for (int level = 1; level <= RECORD_LEVELS; level++)
        for (int d = 0; d < DIFFICULTY_COUNT; d++) {
            const RecordEntry& r = table.At(level, d);
            out << RecordLevelName(level) << ' ' << DIFFICULTY_LEVELS[d].name << ' ' << r.bestScore << ' ';
            if (r.fastestTicks == 0) out << NONE;
            else out << r.fastestTicks;
            out << ' ' << r.mostKills << ' ' << r.completions << ' ' << r.deaths << '\n';
        }
    return out.str();
}

