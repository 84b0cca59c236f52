// The MY LEVELS screen over the menu: the level files of the player's levels folder and of the
// data folder's levels/, by name, twelve to a page, each with the level check's mark and its best
// score and fastest time at the chosen difficulty. A click plays one, or on a figure with a saved
// run watches that run; the fixed parts are the picture levelsscreen.bmp.
#include "MyGame.h"
#include "Difficulty.h"
#include "Log.h"
#include "ScreenText.h"
#include <algorithm>
#include <cmath>

namespace
{
// Places in the game's coordinates (origin bottom-left), matching the panels of levelsscreen.bmp.
const int ROWS = 12;
const float ROW_TOP_Y = 540, ROW_STEP = 32, ROW_LEFT = 48, ROW_RIGHT = 852;
const int NAME_X = 64, MARK_X = 450, SCORE_X = 640, TIME_X = 780;
// A figure takes clicks this far either side of its column's centre.
const float FIGURE_HALF_WIDTH = 60;
const int INFO_X = 64, INFO_Y = 110, PAGE_NUMBER_X = 40, DIFFICULTY_X = 860, DIFFICULTY_Y = 636;
const float PAGE_Y = 65, PREVIOUS_X = 200, NEXT_X = 700, PAGE_WIDTH = 200, PAGE_HEIGHT = 38, BACK_X = 450;
const int TEXT_SIZE = 16;
// Characters that fit: a name before the widest mark ("NOT CHECKED") of the mark's column, a line
// of the panel below the list.
const size_t NAME_CHARS = 40, INFO_CHARS = 96;

// A file's name as its row shows it.
std::string ListedName(const std::string& name)
{
    return FittedText(Upper(FontLetters(name)), NAME_CHARS);
}

void DrawCentred(CFont& font, const std::string& text, float x, float y)
{
    font.DrawText(CentredTextX(text, x, TEXT_SIZE), static_cast<int>(y), text);
}
} // namespace

void CMyGame::OpenMyLevels()
{
    showMyLevels = true;
    myLevels = ListLevelFiles(levelFolders);
    // The log has the whole name of a file the list shows cut or with letters the font lacks.
    for (const ListedLevel& listed : myLevels.levels) {
        const std::string shown = ListedName(listed.name);
        if (shown != Upper(listed.name)) LogLine("my levels: " + listed.name + " shows as " + shown);
    }
    myLevelMarks.clear();
    myLevelBests.clear();
    myLevelsPage = 0;
    myLevelsHovered = -1;
    LoadPicture(levelsScreen, "levelsscreen.bmp");
    levelsScreen.SetPosition(width / 2.0f, height / 2.0f);
    LoadPicture(backButton, "backNorm.bmp");
    backButton.SetStatus(0);
    backButton.SetPosition(BACK_X, PAGE_Y);
}

int CMyGame::MyLevelsPages() const
{
    return std::max(1, static_cast<int>((myLevels.levels.size() + ROWS - 1) / ROWS));
}

void CMyGame::MarkNextListedLevel()
{
    if (myLevelMarks.size() >= myLevels.levels.size()) return;
    const LevelMark mark = MarkListedLevel(myLevels.levels[myLevelMarks.size()]);
    myLevelMarks.push_back(mark);
    myLevelBests.push_back(mark.hashed && customLevelBest ? customLevelBest(mark.hash, DifficultyIndex()) : LevelBest());
}

std::string CMyGame::MyLevelRunAt(size_t index, float x) const
{
    if (index >= myLevelBests.size()) return std::string();
    if (std::abs(x - SCORE_X) <= FIGURE_HALF_WIDTH) return myLevelBests[index].scoreDemo;
    if (std::abs(x - TIME_X) <= FIGURE_HALF_WIDTH) return myLevelBests[index].fastestDemo;
    return std::string();
}

int CMyGame::MyLevelAt(float x, float y) const
{
    if (x < ROW_LEFT || x > ROW_RIGHT) return -1;
    for (int row = 0; row < ROWS; row++) {
        const float line = ROW_TOP_Y - row * ROW_STEP;
        const size_t index = static_cast<size_t>(myLevelsPage * ROWS + row);
        if (y >= line - 8 && y < line + ROW_STEP - 8 && index < myLevels.levels.size()) return static_cast<int>(index);
    }
    return -1;
}

void CMyGame::DrawMyLevels(CRenderer* renderer)
{
    MarkNextListedLevel();
    levelsScreen.Draw(renderer);
    litPictures.Draw(backButton, renderer);
    const int size = font.size;
    font.SetSize(TEXT_SIZE);
    const std::string chosen = "AT " + Upper(DIFFICULTY_LEVELS[DifficultyIndex()].name);
    font.SetColor(CColor::Yellow());
    font.DrawText(DIFFICULTY_X - static_cast<int>(chosen.size()) * TEXT_SIZE / 2, DIFFICULTY_Y, chosen);
    for (int row = 0; row < ROWS; row++) {
        const size_t index = static_cast<size_t>(myLevelsPage * ROWS + row);
        if (index < myLevels.levels.size()) DrawMyLevelRow(row, index);
    }

    std::string info;
    if (myLevelsHovered >= 0 && static_cast<size_t>(myLevelsHovered) < myLevelMarks.size() &&
        !myLevelMarks[myLevelsHovered].reason.empty()) {
        font.SetColor(myLevelMarks[myLevelsHovered].refused ? CColor(255, 110, 80) : CColor::LightGrey());
        info = myLevels.levels[myLevelsHovered].name + ": " + myLevelMarks[myLevelsHovered].reason;
    } else {
        font.SetColor(CColor::LightGrey());
        if (myLevels.levels.empty())
            info = "No level files yet: put them in " + (levelFolders.empty() ? std::string("levels/") : levelFolders[0]);
        else if (myLevels.notListed > 0)
            info = std::to_string(myLevels.notListed) + " more files are not listed";
        else
            info = "Click a level to play it. Point at a refused one to see why.";
    }
    font.DrawText(INFO_X, INFO_Y, FittedText(Upper(FontLetters(info)), INFO_CHARS));

    font.SetColor(myLevelsPage > 0 ? CColor::Yellow() : CColor::Grey());
    DrawCentred(font, "< PREVIOUS", PREVIOUS_X, PAGE_Y - 6);
    font.SetColor(myLevelsPage + 1 < MyLevelsPages() ? CColor::Yellow() : CColor::Grey());
    DrawCentred(font, "NEXT >", NEXT_X, PAGE_Y - 6);
    font.SetColor(CColor::LightGrey());
    font.DrawText(PAGE_NUMBER_X, DIFFICULTY_Y,
                  "PAGE " + std::to_string(myLevelsPage + 1) + " OF " + std::to_string(MyLevelsPages()));
    font.SetSize(size);
    font.SetColor(CColor::White());
}

void CMyGame::DrawMyLevelRow(int row, size_t index)
{
    const int y = static_cast<int>(ROW_TOP_Y - row * ROW_STEP);
    const bool marked = index < myLevelMarks.size();
    const LevelMark mark = marked ? myLevelMarks[index] : LevelMark();
    font.SetColor(static_cast<int>(index) == myLevelsHovered ? CColor::Yellow() : CColor::White());
    font.DrawText(NAME_X, y, ListedName(myLevels.levels[index].name));
    if (!marked) {
        font.SetColor(CColor::Grey());
        DrawCentred(font, "CHECKING", MARK_X, y);
    } else if (mark.refused) {
        font.SetColor(CColor(255, 80, 50));
        DrawCentred(font, "REFUSED", MARK_X, y);
    } else if (!mark.reason.empty()) {
        font.SetColor(CColor::Grey());
        DrawCentred(font, "NOT CHECKED", MARK_X, y);
    } else {
        font.SetColor(CColor(90, 230, 90));
        DrawCentred(font, "OK", MARK_X, y);
    }
    const LevelBest best = marked ? myLevelBests[index] : LevelBest();
    const struct
    {
        std::string figure;
        const std::string& demo;
        int x;
    } figures[] = {{best.score > 0 ? std::to_string(best.score) : NO_RECORD_TEXT, best.scoreDemo, SCORE_X},
                   {best.fastestTicks > 0 ? GameTimeText(best.fastestTicks) : NO_RECORD_TEXT, best.fastestDemo, TIME_X}};
    font.SetColor(CColor::Yellow());
    for (const auto& f : figures)
        DrawCentred(font, f.figure + (f.demo.empty() ? "" : SAVED_RUN_MARK), static_cast<float>(f.x), y);
}

void CMyGame::HoverMyLevels(float x, float y)
{
    myLevelsHovered = MyLevelAt(x, y);
    CLitPictures::Light(backButton, x, y);
}

// A refused file is played too when the game can start it: the check is stricter than the game,
// and an author tries a level while mending it. One the game cannot start leaves the screen, and
// the menu says why. In a replay the recording, not the list (which may have changed since), says
// whether a click picked a level and which one.
void CMyGame::ClickMyLevels(float x, float y)
{
    const int index = MyLevelAt(x, y);
    const bool replay = Input().FilesRecorded();
    const std::string run = index >= 0 && !replay ? MyLevelRunAt(static_cast<size_t>(index), x) : std::string();
    if (!run.empty()) {
        WatchRecord(run);
    } else if (replay ? Input().HasRecordedFile() : index >= 0) {
        showMyLevels = false;
        PlayLevelFile(replay ? std::string() : myLevels.levels[index].path);
    } else if (index >= 0) {
        // A row that picked nothing when the replay was recorded.
    } else if (backButton.HitTest(x, y)) {
        CloseMenuScreen();
    } else if (Inside(x, y, PREVIOUS_X, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT) && myLevelsPage > 0) {
        myLevelsPage--;
    } else if (Inside(x, y, NEXT_X, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT) && myLevelsPage + 1 < MyLevelsPages()) {
        myLevelsPage++;
    }
}
