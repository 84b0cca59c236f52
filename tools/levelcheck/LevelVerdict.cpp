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
} // namespace

LevelVerdict CheckLevelFile(const std::string& path)
{
    bool damaged = false;
    std::vector<LevelRecord> records = ReadLevelFile(path, &damaged);
    if (damaged) return {LEVEL_UNREADABLE, {path + ": cannot be read as a level file"}};
    return CheckLevelRecords(path, std::move(records));
}

LevelVerdict CheckLevelRecords(const std::string& path, std::vector<LevelRecord> records, const CheckLimits& limits)
{
    const StandaloneLevel level = BuildStandaloneLevel(path, std::move(records));
    LevelVerdict verdict{LEVEL_FINISHABLE, {}};
    for (const std::string& part : level.missing) verdict.lines.push_back(path + ": has no " + part);
    if (level.missing.empty()) {
        const LevelScene scene = BuildLevelScene(level);
        for (const std::string& problem : scene.problems) verdict.lines.push_back(path + ": " + problem);
        for (const std::string& problem : CheckLevel(scene, limits)) verdict.lines.push_back(path + ": " + problem);
        if (verdict.lines.empty()) {
            verdict.lines.push_back(path + ": can be finished at every difficulty " + KeyOrder(PlayNormalLevel(scene)));
            return verdict;
        }
    }
    const size_t count = verdict.lines.size();
    verdict.status = LEVEL_HAS_PROBLEMS;
    verdict.lines.push_back(path + ": " + std::to_string(count) + (count == 1 ? " problem" : " problems"));
    return verdict;
}
