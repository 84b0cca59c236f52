// The MY LEVELS screen over the menu: the level files of the player's levels folder and of the
// data folder's levels/, by name, twelve to a page, each with the level check's mark and its best
// score and fastest time at the chosen difficulty. A click plays one, or on a figure with a saved
// run watches that run; the fixed parts are the picture levelsscreen.bmp.
#pragma once
#include "FocusBox.h"
#include "LevelList.h"
#include "LevelRun.h"
#include "ScreenAnswer.h"
#include "Sprite.h"
#include <string>
#include <vector>

class CFont;
class CGameServices;
class CInputSource;
class CLitPictures;
class CPictureLoader;

class CMyLevelsScreen
{
public:
    bool IsOpen() const { return open; }
    // Opens it on the first page of the files `folders` hold now, none of them checked yet; its
    // picture centred on (centreX, centreY).
    void Open(CPictureLoader& pictures, float centreX, float centreY);
    void Close() { open = false; }
    // Checks the next file not yet marked, then draws the page, the figures at `difficulty` (an
    // index into DIFFICULTY_LEVELS) as `services` tell them (none: no figures).
    void Draw(CRenderer* renderer, CFont& font, CLitPictures& litPictures, int difficulty, CGameServices* services);
    // In a replay (`input` recorded the files read) the recording, not the list, says whether a
    // click picked a level.
    ScreenAnswer Click(float x, float y, const CInputSource& input);
    // Marks the row under the pointer and lights the button under it.
    void Hover(float x, float y);
    // The page's rows and their figures with a saved run, the page buttons that turn a page and
    // BACK, for the pad's focus.
    void OfferFocus(FocusBoxes& boxes) const;
    CSprite& BackButton() { return backButton; }

    // Set before the window opens: the folders it lists.
    std::vector<std::string> folders;

private:
    // Checks the next file not yet marked: one a frame, so the screen shows at once.
    void MarkNextListedLevel(int difficulty, CGameServices* services);
    void DrawRow(CFont& font, int row, size_t index);
    // The listed file in the row under (x, y) on the page shown, or -1.
    int LevelAt(float x, float y) const;
    // The saved run under (x, y) in the row of file `index`: its best score's or fastest time's.
    std::string RunAt(size_t index, float x) const;
    int Pages() const;

    bool open = false;
    // The files listed, their marks and best figures as far as checked, the page shown and the
    // row under the pointer (-1: none).
    LevelListing levels;
    std::vector<LevelMark> marks;
    std::vector<LevelBest> bests;
    int page = 0;
    int hovered = -1;
    CSprite picture;
    CSprite backButton;
};
