// The figures of a level run that the player's records keep: its time from the level's own start,
// the points scored and the imps killed in it. Counting them changes no rule; the run is handed
// to whoever keeps the records when the level ends, and its figures shown on the statistics screen.
#include "Difficulty.h"
#include "Log.h"
#include "MyGame.h"
#include <cstdio>

std::string GameTimeText(uint32_t ticks)
{
    // Whole hundredths, rounded down, in integers: the same text on every machine.
    const uint64_t hundredths = static_cast<uint64_t>(ticks) * 100 / TICKS_PER_SECOND;
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu.%02llu", static_cast<unsigned long long>(hundredths / 6000),
                  static_cast<unsigned long long>(hundredths / 100 % 60),
                  static_cast<unsigned long long>(hundredths % 100));
    return text;
}

std::string LevelRunSummary(const LevelRun& run)
{
    return "level " + std::to_string(run.level) + " (" + DIFFICULTY_LEVELS[run.difficulty].name + ") " +
           (run.completed ? "completed in " : "lost after ") + GameTimeText(run.ticks) + " (" +
           std::to_string(run.ticks) + " ticks), score " + std::to_string(run.score) + ", " +
           std::to_string(run.kills) + " imps killed";
}

void CMyGame::StartLevelRun()
{
    levelTicks = 0;
    levelStartScore = score;
    levelKills = 0;
}

int CMyGame::DifficultyIndex() const
{
    for (int i = 0; i < DIFFICULTY_COUNT; i++)
        if (DIFFICULTY_LEVELS[i].factor == difficulty) return i;
    return NORMAL_DIFFICULTY;
}

// The log line is the same in play and in a replay, so that a record's demo can be checked against it.
void CMyGame::EndLevelRun(bool completed)
{
    lastRun.level = level;
    lastRun.difficulty = DifficultyIndex();
    lastRun.completed = completed;
    lastRun.ticks = levelTicks;
    lastRun.score = score - levelStartScore;
    lastRun.kills = levelKills;
    LogLine(LevelRunSummary(lastRun));
    lastBeaten = levelEnded ? levelEnded(lastRun) : RecordsBeaten();
}
