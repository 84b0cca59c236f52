#include "LevelFile.h"
#include "ImageReaders.h"
#include "Log.h"
#include <cctype>
#include <cerrno>
#include <cstdlib>

// Reads one signed decimal integer in int range at `pos`, skipping white space first.
// Returns false at the end of the text (`atEnd` set) or on a malformed or out-of-range token.
static bool NextInt(const std::string& text, size_t& pos, int& value, bool& atEnd)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) pos++;
    atEnd = pos >= text.size();
    if (atEnd) return false;
    size_t end = pos;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) end++;
    const char* begin = text.c_str() + pos;
    const char* tokenEnd = text.c_str() + end;
    pos = end;
    char* stop = nullptr;
    errno = 0;
    const long long v = std::strtoll(begin, &stop, 10);
    // The whole token must be the number; strtoll stops early at a NUL byte inside it.
    if (stop != tokenEnd || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

std::vector<LevelRecord> ParseLevelText(const std::string& text, std::string* problem)
{
    std::vector<LevelRecord> records;
    if (problem) problem->clear();
    size_t pos = 0;
    for (;;) {
        int fields[9];
        bool atEnd = false;
        int read = 0;
        while (read < 9 && NextInt(text, pos, fields[read], atEnd)) read++;
        if (read == 9 && records.size() == MAX_LEVEL_RECORDS) {
            if (problem)
                *problem = "more than " + std::to_string(MAX_LEVEL_RECORDS) + " records; the file is refused";
            return {};
        }
        if (read == 9) {
            records.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6],
                               fields[7], fields[8]});
            continue;
        }
        const std::string record = "record " + std::to_string(records.size() + 1);
        if (!atEnd && problem) {
            *problem = record + " holds a field that is not an integer; reading stops there";
        } else if (read > 0 && problem) {
            *problem = record + " is cut short; reading stops there";
        }
        return records;
    }
}

uint64_t LevelContentHash(const uint8_t* bytes, size_t size)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size; i++) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

namespace
{
void LogTooLarge(const std::string& path)
{
    LogLevelFileLine(path, "more than " + std::to_string(MAX_LEVEL_FILE_BYTES) + " bytes; the file is refused");
}
} // namespace

std::vector<LevelRecord> ReadLevelFile(const std::string& path, bool* damaged, uint64_t* hash)
{
    if (damaged) *damaged = true;
    std::vector<uint8_t> bytes;
    if (!ReadLevelFileBytes(path, bytes)) return {};
    return LevelRecordsOf(path, bytes, damaged, hash);
}

bool ReadLevelFileBytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    switch (ReadWholeFile(path, bytes, MAX_LEVEL_FILE_BYTES)) {
    case FileRead::CannotOpen:
        LogLevelFileLine(path, "cannot be opened" + FailureReason(OpenFailureReason(errno)));
        return false;
    case FileRead::TooLarge:
        LogTooLarge(path);
        return false;
    case FileRead::Ok:
        break;
    }
    return true;
}

std::vector<LevelRecord> LevelRecordsOf(const std::string& path, const std::vector<uint8_t>& bytes, bool* damaged,
                                        uint64_t* hash)
{
    if (damaged) *damaged = true;
    if (bytes.size() > MAX_LEVEL_FILE_BYTES) {
        LogTooLarge(path);
        return {};
    }
    if (hash) *hash = LevelContentHash(bytes.data(), bytes.size());
    std::string problem;
    std::vector<LevelRecord> records = ParseLevelText(std::string(bytes.begin(), bytes.end()), &problem);
    if (!problem.empty()) LogLevelFileLine(path, problem);
    else if (records.empty() && !bytes.empty())
        LogLevelFileLine(path, "holds " + std::to_string(bytes.size()) + " bytes but no record");
    if (damaged) *damaged = records.empty() && !bytes.empty();
    return records;
}

void LogLevelFileLine(const std::string& path, const std::string& text)
{
    LogLine("Level file " + path + ": " + text);
}

std::string RecordProblem(const LevelRecord& r)
{
    if (r.code != WALL_CODE || (r.sizeX > 0 && r.sizeY > 0 && r.sizeZ > 0)) return "";
    return "is a wall of size " + std::to_string(r.sizeX) + " x " + std::to_string(r.sizeY) + " x " +
           std::to_string(r.sizeZ) + ", not above zero in every axis";
}
