/*
 * Gathers the problems of a standalone level as text lines and derives the exit status from them.
 * A file that cannot be used ends the check early; otherwise the level is built, then its scene is
 * checked, but only if no part is missing. The list of lines is the only tally, so one line is
 * enough to rule out the finishable verdict.
 */
#include "LevelVerdict.h"
#include "LevelChecks.h"
#include "Reachability.h"

namespace
{
// "(keys in the order blue, red, yellow)", or "(no keys)".
std::string KeyOrder(const PlayThrough& play)
{
    if (play.keysTaken.empty()) return "(no keys)";
    std::string order;
    for (size_t i = 0; i < play.keysTaken.size(); i++) order += (i > 0 ? ", " : "") + std::string(DoorName(play.keysTaken[i]));
    return "(keys in the order " + order + ")";
}

// Where reading stopped, and what the check then covers.
std::string StopLine(const LevelText& text)
{
    // Counts the records still held in `text`, so this must run before they are moved out.
    const size_t read = text.records.size();
    std::string covered = "before any record";
    if (read == 1) covered = "and the check covers only record 1";
    if (read > 1) covered = "and the check covers only records 1 to " + std::to_string(read);
    return text.stop + "; reading stops there, " + covered;
}
} // namespace

LevelVerdict CheckLevelFile(const std::string& path)
{
    return CheckLevelText(path, ReadLevelFileText(path));
}

LevelVerdict CheckLevelText(const std::string& path, LevelText text, const CheckLimits& limits)
{
    if (!text.refusal.empty()) return {LEVEL_UNREADABLE, {path + ": " + text.refusal}};
    if (text.Damaged()) return {LEVEL_UNREADABLE, {path + ": " + StopLine(text)}};
    // Holds only while no line is added; any line leads to the status at the end.
    LevelVerdict verdict{LEVEL_FINISHABLE, {}};
    if (!text.stop.empty()) verdict.lines.push_back(path + ": " + StopLine(text));
    // `level` has to outlive the scene below, which points at its layout.
    const StandaloneLevel level = BuildStandaloneLevel(path, std::move(text.records));
    // A layout record left out may be why a part is missing; with nothing missing, the checks tell it.
    if (!level.missing.empty())
        for (const std::string& line : level.leftOut) verdict.lines.push_back(path + ": " + line);
    for (const std::string& part : level.missing) verdict.lines.push_back(path + ": has no " + part);
    if (level.missing.empty()) {
        const LevelScene scene = BuildLevelScene(level);
        for (const std::string& problem : CheckLevel(scene, limits)) verdict.lines.push_back(path + ": " + problem);
        if (verdict.lines.empty()) {
            // The play is replayed here just to name the key order.
            verdict.lines.push_back(path + ": can be finished at every difficulty " + KeyOrder(PlayNormalLevel(scene)));
            return verdict;
        }
    }
    // Taken before the summary line is added, so that line does not count itself.
    const size_t count = verdict.lines.size();
    verdict.status = LEVEL_HAS_PROBLEMS;
    verdict.lines.push_back(path + ": " + std::to_string(count) + (count == 1 ? " problem" : " problems"));
    return verdict;
}
