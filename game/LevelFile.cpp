#include "LevelFile.h"
#include "Log.h"
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
        if (read == 9) {
            records.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6],
                               fields[7], fields[8]});
            continue;
        }
        if (!atEnd && problem) {
            *problem = "record " + std::to_string(records.size() + 1) + " holds a field that is not an integer";
        } else if (read > 0 && problem) {
            *problem = "record " + std::to_string(records.size() + 1) + " is cut short";
        }
        return records;
    }
}

std::vector<LevelRecord> ReadLevelFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        LogLine("Level file " + path + ": cannot be opened");
        return {};
    }
    std::ostringstream content;
    content << file.rdbuf();
    std::string problem;
    std::vector<LevelRecord> records = ParseLevelText(content.str(), &problem);
    if (!problem.empty()) LogLine("Level file " + path + ": " + problem + "; reading stops there");
    return records;
}
