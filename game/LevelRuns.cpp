// The figures of a level run that the player's records keep: its time from the level's own start,
// the points scored and the imps killed in it. Counting them changes no rule; the run is handed
// to whoever keeps the records when the level ends, and its figures shown on the statistics screen.
#include "Difficulty.h"
#include "GameServices.h"
#include "Log.h"
#include "MyGame.h"
#include <cstdio>
#include <vector>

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
    const std::string name = run.level == CUSTOM_LEVEL ? run.levelName : std::to_string(run.level);
    return "level " + name + " (" + DIFFICULTY_LEVELS[run.difficulty].name + ") " +
           (run.completed ? "completed in " : "lost after ") + GameTimeText(run.ticks) + " (" +
           std::to_string(run.ticks) + " ticks), score " + std::to_string(run.score) + ", " +
           std::to_string(run.kills) + " imps killed";
}

void CMyGame::StartLevelRun()
{
    levelTicks = 0;
    levelRunsStarted++;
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
    lastRun.levelHash = level == CUSTOM_LEVEL && customLevel ? customLevel->contentHash : 0;
    lastRun.levelName = level == CUSTOM_LEVEL ? LevelLogName() : "";
    LogLine(LevelRunSummary(lastRun));
    lastBeaten = services ? services->LevelEnded(lastRun) : RecordsBeaten();
}

namespace
{
// The run's figures go on one line between the statistics picture (from y 130 up) and the HUD.
const int FIGURES_Y = 106;
const int FIGURES_SIZE = 20;
const char* const NEW_RECORD = "NEW RECORD";
const char* const GAP = "    ";

struct Piece
{
    std::string text;
    CColor colour;
};
} // namespace

// Each piece with a black shadow, readable over the scene. The font's size and colour come back as
// they were.
void CMyGame::DrawRunFigures()
{
    const int size = font.size;
    const CColor previous = font.color;
    const struct
    {
        const char* label;
        std::string value;
        bool beaten;
    } figures[] = {
        {"SCORE ", std::to_string(lastRun.score), lastBeaten.score},
        {"TIME ", GameTimeText(lastRun.ticks), lastBeaten.fastest},
        {"KILLS ", std::to_string(lastRun.kills), lastBeaten.kills},
    };
    std::vector<Piece> pieces;
    for (const auto& f : figures) {
        if (!pieces.empty()) pieces.push_back({GAP, CColor::White()});
        pieces.push_back({f.label, HeadingOrange()});
        pieces.push_back({f.value, CColor::White()});
        if (f.beaten) pieces.push_back({std::string(" ") + NEW_RECORD, CColor::Yellow()});
    }
    size_t length = 0;
    for (const Piece& p : pieces) length += p.text.size();
    font.SetSize(FIGURES_SIZE);
    int x = (width - static_cast<int>(length) * FIGURES_SIZE / 2) / 2;
    for (const Piece& p : pieces) {
        font.SetColor(CColor::Black());
        font.DrawText(x + 2, FIGURES_Y - 2, p.text);
        font.SetColor(p.colour);
        font.DrawText(x, FIGURES_Y, p.text);
        x += static_cast<int>(p.text.size()) * FIGURES_SIZE / 2;
    }
    font.SetSize(size);
    font.SetColor(previous);
}
