// The records screen over the menu: every level's records at each difficulty, drawn over the
// picture recordsscreen.bmp. A best score or a fastest time with a saved run is marked, and a
// click on it hands its demo to `replayRecord`; BACK or Escape returns to the menu.
#include "MyGame.h"
#include "RecordsView.h"

const char* const NO_RECORD_TEXT = "-";
const char* const SAVED_RUN_MARK = " *";

namespace
{
// Places in the game's coordinates (origin bottom-left), matching the panels, headings and rows
// of recordsscreen.bmp: the first level's first row, the distance between rows and between panels.
const float FIRST_ROW_Y = 538, ROW_STEP = 30, PANEL_STEP = 166;
const float COLUMN_X[RECORD_COLUMNS] = {330, 460, 590, 710, 810};
// A figure takes clicks this far either side of its column's centre (short of the next column),
// and over its row's height.
const float CELL_HALF_WIDTH = 48;
const float BUTTON_Y = 65;
const int TEXT_SIZE = 18;
} // namespace

const std::string& RecordsRow::DemoOf(RecordColumn column) const
{
    static const std::string none;
    if (column == RECORD_SCORE) return scoreDemo;
    if (column == RECORD_FASTEST) return fastestDemo;
    return none;
}

RecordPlace RecordCellPlace(const RecordCell& cell)
{
    return {COLUMN_X[cell.column], FIRST_ROW_Y - (cell.level - 1) * PANEL_STEP - cell.difficulty * ROW_STEP};
}

std::optional<RecordCell> RecordCellAt(float x, float y)
{
    for (int level = 1; level <= RECORD_LEVELS; level++)
        for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++)
            for (int column = 0; column < RECORD_COLUMNS; column++) {
                const RecordCell cell{level, difficulty, static_cast<RecordColumn>(column)};
                const RecordPlace place = RecordCellPlace(cell);
                if (std::abs(x - place.x) <= CELL_HALF_WIDTH && y >= place.y - 6 && y < place.y + ROW_STEP - 6)
                    return cell;
            }
    return std::nullopt;
}

void CMyGame::OpenRecords()
{
    showRecords = true;
    recordsView = recordsShown ? recordsShown() : RecordsView();
    LoadPicture(recordsScreen, "recordsscreen.bmp");
    recordsScreen.SetPosition(width / 2.0f, height / 2.0f);
    LoadPicture(backButton, "backNorm.bmp");
    backButton.SetStatus(0);
    backButton.SetPosition(width / 2.0f, BUTTON_Y);
}

void CMyGame::DrawRecords(CRenderer* renderer)
{
    recordsScreen.Draw(renderer);
    keyOverlays.DrawRecords(*this, renderer);
    litPictures.Draw(backButton, renderer);
    font.SetSize(TEXT_SIZE);
    for (int level = 1; level <= RECORD_LEVELS; level++)
        for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++) {
            const RecordsRow& row = recordsView.At(level, difficulty);
            for (int column = 0; column < RECORD_COLUMNS; column++) {
                const RecordCell cell{level, difficulty, static_cast<RecordColumn>(column)};
                const bool saved = !row.DemoOf(cell.column).empty();
                const std::string text = row.figures[column] + (saved ? SAVED_RUN_MARK : "");
                const RecordPlace place = RecordCellPlace(cell);
                font.SetColor(saved ? CColor::Yellow() : CColor::White());
                font.DrawText(CentredTextX(text, place.x, TEXT_SIZE), static_cast<int>(place.y), text);
            }
        }
    font.SetColor(CColor::White());
}

void CMyGame::ClickRecords(float x, float y)
{
    if (backButton.HitTest(x, y)) {
        CloseMenuScreen();
        return;
    }
    const std::optional<RecordCell> cell = RecordCellAt(x, y);
    if (!cell) return;
    WatchRecord(recordsView.At(cell->level, cell->difficulty).DemoOf(cell->column));
}

void CMyGame::WatchRecord(const std::string& demo)
{
    if (demo.empty() || !replayRecord) return;
    music.Stop();
    replayRecord(demo);
    // The replayed game had the pointer and the music; the screen takes them back.
    ShowMouse();
    SDL_WM_GrabInput(SDL_GRAB_OFF);
    PlayTitleMusic();
}
