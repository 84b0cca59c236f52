// Any text given to the level-file reader, checked against a plain reading of the same text: the
// tokens are the runs of characters between white space, and the records returned must be the
// first tokens nine by nine, each token a signed decimal integer in int range equal to its field.
// Reading stops only where the text ends, a token is no such integer or the last record is cut
// short, and the problem text says which of these and names the record. The records then build a
// standalone level, which lacks its start exactly when no start record was read and its exit
// exactly when no usable exit record was.
#include "LevelFile.h"
#include "StandaloneLevel.h"
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// Hands out the runs of characters between white space, one after another.
class Tokens
{
public:
    explicit Tokens(std::string_view text) : text(text) {}

    bool Next(std::string_view& token)
    {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) pos++;
        if (pos == text.size()) return false;
        const size_t start = pos;
        while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos]))) pos++;
        token = text.substr(start, pos - start);
        return true;
    }

private:
    std::string_view text;
    size_t pos = 0;
};

// The token's value when it is an optional sign and one or more decimal digits in int range.
std::optional<int> IntegerToken(std::string_view token)
{
    size_t i = token.size() > 1 && (token[0] == '+' || token[0] == '-') ? 1 : 0;
    if (i == token.size()) return std::nullopt;
    int64_t magnitude = 0;
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') return std::nullopt;
        magnitude = magnitude * 10 + (token[i] - '0');
        if (magnitude > int64_t(INT_MAX) + 1) return std::nullopt;
    }
    const int64_t value = token[0] == '-' ? -magnitude : magnitude;
    if (value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void Require(bool promise)
{
    if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::vector<LevelRecord> records = ParseLevelText(text, &problem);

    // The shortest record is nine one-digit numbers and eight blanks, and records are apart.
    Require(records.size() <= (size + 1) / 18);
    Tokens tokens(text);
    std::string_view token;
    for (const LevelRecord& r : records) {
        for (const int field : {r.code, r.x, r.y, r.z, r.sizeX, r.sizeY, r.sizeZ, r.angle, r.extra})
            Require(tokens.Next(token) && IntegerToken(token) == field);
    }

    // What follows the last record: nothing, fewer than nine integers, or a token that is none.
    size_t rest = 0;
    bool notInteger = false;
    while (!notInteger && rest < 9 && tokens.Next(token)) {
        rest++;
        notInteger = !IntegerToken(token);
    }
    const std::string record = "record " + std::to_string(records.size() + 1);
    if (rest == 0)
        Require(problem.empty());
    else if (notInteger)
        Require(problem.rfind(record + ": the ", 0) == 0 && EndsWith(problem, "; reading stops there"));
    else
        Require(rest < 9 && problem == record + ": cut short after " + std::to_string(rest) + " of its 9 numbers; reading stops there");

    const StandaloneLevel level = BuildStandaloneLevel("fuzz.txt", records);
    const auto lacks = [&](const char* part) {
        return std::find(level.missing.begin(), level.missing.end(), part) != level.missing.end();
    };
    const auto any = [&](auto usable) { return std::any_of(records.begin(), records.end(), usable); };
    Require(lacks("start") == !any([](const LevelRecord& r) { return r.code == CODE_START; }));
    Require(lacks("exit") == !any([](const LevelRecord& r) { return r.code == CODE_EXIT && r.sizeX > 0; }));
    Require(level.missing.empty() == StandaloneRefusal(level).empty());
    return 0;
}
