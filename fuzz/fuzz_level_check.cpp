// Any text given to the level check, as `rozizod --check-level` runs it after the reader: it must
// end with a verdict whose last line is the proof or the count of the problems above it, or with
// one line when nothing can be read; text read in part is never finishable. The
// check's size limits are lowered so that every input is checked in well under a second even in
// this instrumented build (a 64 KB input holds a few thousand records); the default limits are
// proved by the unit tests on large files.
#include "LevelVerdict.h"
#include <cstdlib>

namespace {

void Require(bool promise)
{
    if (!promise) std::abort();
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckLimits limits;
    limits.floorSide = 12000;
    limits.wallArea = 4e8;
    const LevelText parsed = ReadLevelText(text);
    const bool halfRead = parsed.HalfRead(), damaged = parsed.Damaged();
    const LevelVerdict verdict = CheckLevelText("fuzz.txt", parsed, limits);
    Require(!verdict.lines.empty());
    for (const std::string& line : verdict.lines) Require(line.rfind("fuzz.txt: ", 0) == 0);
    const std::string& last = verdict.lines.back();
    if (damaged) {
        Require(verdict.status == LEVEL_UNREADABLE && verdict.lines.size() == 1);
    } else if (verdict.status == LEVEL_FINISHABLE) {
        Require(!halfRead);
        Require(verdict.lines.size() == 1 && last.find(": can be finished at every difficulty (") != std::string::npos);
    } else {
        Require(verdict.status == LEVEL_HAS_PROBLEMS);
        const size_t problems = verdict.lines.size() - 1;
        Require(EndsWith(last, ": " + std::to_string(problems) + (problems == 1 ? " problem" : " problems")));
    }
    return 0;
}
