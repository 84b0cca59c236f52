/*
 * Turns a level file into records of nine integers, or into words saying why that failed. Bytes
 * are read under a size limit, then LevelTextOf hashes them and passes them as text to
 * ReadLevelText, which pulls out one token at a time with NextInt. Trouble travels in two strings:
 * `refusal` means no records at all, `stop` means the records before the trouble are kept. Only
 * ReadLevelFile writes to the log; the other readers hand the problem back to the caller.
 */
#include "LevelFile.h"
#include "ImageReaders.h"
#include "Log.h"
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace
{
// The fields of a record in file order, as the level format names them.
const char* const FIELD_NAMES[9] = {"code", "x", "y", "z", "sizeX", "sizeY", "sizeZ", "angle", "extra"};
// A token quoted in a problem is cut to this many bytes.
const size_t QUOTED_TOKEN_BYTES = 20;

enum class Token { Integer, End, NotInteger, OutOfRange };

// `token` in quotes, cut to QUOTED_TOKEN_BYTES, each byte that is not printable ASCII as '?': the
// text goes to a log line and to the screen.
std::string QuotedToken(const char* begin, const char* end)
{
    // A token of 25 letters comes out as its first 20 followed by ...' while one of exactly 20 is
    // quoted whole.
    std::string quoted = "'";
    for (const char* c = begin; c < end && c - begin < static_cast<long>(QUOTED_TOKEN_BYTES); c++)
        quoted += *c >= ' ' && *c <= '~' ? *c : '?';
    return quoted + (end - begin > static_cast<long>(QUOTED_TOKEN_BYTES) ? "...'" : "'");
}

// Reads one signed decimal integer in int range at `pos`, skipping white space first; `token`
// receives the token read (quoted) when it is none.
Token NextInt(const std::string& text, size_t& pos, int& value, std::string& token)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) pos++;
    if (pos >= text.size()) return Token::End;
    size_t end = pos;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) end++;
    const char* begin = text.c_str() + pos;
    const char* tokenEnd = text.c_str() + end;
    // `pos` moves past the token before it is judged, so the next call starts at the white space
    // behind it.
    pos = end;
    char* stop = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number look out of range.
    errno = 0;
    const long long v = std::strtoll(begin, &stop, 10);
    // The whole token must be the number; strtoll stops early at a NUL byte inside it.
    if (stop != tokenEnd) {
        token = QuotedToken(begin, tokenEnd);
        return Token::NotInteger;
    }
    // ERANGE catches numbers too big even for long long; the comparisons catch those that fit it
    // but not an int, such as 3000000000.
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
        token = QuotedToken(begin, tokenEnd);
        return Token::OutOfRange;
    }
    value = static_cast<int>(v);
    return Token::Integer;
}

// Why reading stopped in the record numbered `record` after `read` of its fields, or empty when
// the text ended between records.
std::string StopProblem(size_t record, int read, Token stop, const std::string& token)
{
    // `read` is also the index of the field that failed: for "1 2 abc" two fields were read, so
    // the message names FIELD_NAMES[2], the y.
    const std::string name = "record " + std::to_string(record);
    if (stop == Token::NotInteger) return name + ": the " + FIELD_NAMES[read] + " " + token + " is not an integer";
    if (stop == Token::OutOfRange)
        return name + ": the " + FIELD_NAMES[read] + " " + token + " is outside " + std::to_string(INT32_MIN) +
               " to " + std::to_string(INT32_MAX);
    if (read > 0) return name + ": cut short after " + std::to_string(read) + " of its 9 numbers";
    return "";
}

std::string TooLargeRefusal(uint64_t maxBytes)
{
    return "more than " + std::to_string(maxBytes) + " bytes; the file is refused";
}
} // namespace

LevelText ReadLevelText(const std::string& text)
{
    LevelText parsed;
    size_t pos = 0;
    for (;;) {
        int fields[9];
        std::string token;
        int read = 0;
        Token next = Token::Integer;
        while (read < 9 && (next = NextInt(text, pos, fields[read], token)) == Token::Integer) read++;
        // Tested only once a further record is complete, so exactly MAX_LEVEL_RECORDS records
        // pass, and a broken record after them is reported as a stop and does not discard them.
        if (read == 9 && parsed.records.size() == MAX_LEVEL_RECORDS) {
            parsed.records.clear();
            parsed.refusal = "more than " + std::to_string(MAX_LEVEL_RECORDS) + " records; the file is refused";
            return parsed;
        }
        if (read < 9) {
            // The record being read is not stored yet, hence the + 1 to count from 1. With no
            // field read at the end of the text the problem is empty, which is the normal way out.
            parsed.stop = StopProblem(parsed.records.size() + 1, read, next, token);
            return parsed;
        }
        parsed.records.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6],
                                  fields[7], fields[8]});
    }
}

std::string LevelTextProblem(const LevelText& text)
{
    if (!text.refusal.empty()) return text.refusal;
    return text.stop.empty() ? "" : text.stop + "; reading stops there";
}

std::vector<LevelRecord> ParseLevelText(const std::string& text, std::string* problem)
{
    LevelText parsed = ReadLevelText(text);
    if (problem) *problem = LevelTextProblem(parsed);
    // A member of a local variable is not moved by a plain return, so without std::move the whole
    // vector would be copied.
    return std::move(parsed.records);
}

uint64_t LevelContentHash(const uint8_t* bytes, size_t size)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size; i++) {
        // FNV-1a mixes the byte in before multiplying; swapping the two steps gives other hashes,
        // which would no longer match keys stored earlier. The product wraps at 64 bits by design.
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string ReadLevelFileBytes(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes)
{
    switch (ReadWholeFile(path, bytes, maxBytes)) {
    case FileRead::CannotOpen:
        bytes.clear();
        return "cannot be opened" + FailureReason(OpenFailureReason(errno));
    case FileRead::TooLarge:
        bytes.clear();
        return TooLargeRefusal(maxBytes);
    case FileRead::Ok:
        break;
    }
    return "";
}

LevelText LevelTextOf(const std::vector<uint8_t>& bytes)
{
    // Checked here as well because callers may bring their own bytes, or have read the file with a
    // larger `maxBytes`. This early return leaves `hashed` false.
    if (bytes.size() > MAX_LEVEL_FILE_BYTES) {
        LevelText text;
        text.refusal = TooLargeRefusal(MAX_LEVEL_FILE_BYTES);
        return text;
    }
    LevelText text = ReadLevelText(std::string(bytes.begin(), bytes.end()));
    text.hashed = true;
    text.hash = LevelContentHash(bytes.data(), bytes.size());
    // Catches a file of white space only, which parses without any stop. A file of zero bytes
    // passes as a level without records.
    if (text.records.empty() && text.refusal.empty() && text.stop.empty() && !bytes.empty())
        text.refusal = "holds " + std::to_string(bytes.size()) + " bytes but no record";
    return text;
}

LevelText ReadLevelFileText(const std::string& path, uint64_t maxBytes)
{
    std::vector<uint8_t> bytes;
    LevelText text;
    text.refusal = ReadLevelFileBytes(path, bytes, maxBytes);
    return text.refusal.empty() ? LevelTextOf(bytes) : text;
}

std::vector<LevelRecord> ReadLevelFile(const std::string& path, bool* damaged, uint64_t* hash)
{
    LevelText text = ReadLevelFileText(path);
    const std::string problem = LevelTextProblem(text);
    if (!problem.empty()) LogLevelFileLine(path, problem);
    if (damaged) *damaged = text.Damaged();
    // When no bytes were hashed `*hash` keeps its old value, so the caller must set it beforehand;
    // `*damaged` is written every time.
    if (hash && text.hashed) *hash = text.hash;
    return std::move(text.records);
}

void LogLevelFileLine(const std::string& path, const std::string& text)
{
    LogLine("Level file " + path + ": " + text);
}

std::string RecordProblem(const LevelRecord& r)
{
    // Records of other codes pass with any size. A wall of 100 x 300 x 0 is reported, since one
    // axis at zero is enough.
    if (r.code != WALL_CODE || (r.sizeX > 0 && r.sizeY > 0 && r.sizeZ > 0)) return "";
    return "is a wall of size " + std::to_string(r.sizeX) + " x " + std::to_string(r.sizeY) + " x " +
           std::to_string(r.sizeZ) + ", not above zero in every axis";
}
