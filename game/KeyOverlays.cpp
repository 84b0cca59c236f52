#include "KeyOverlays.h"
#include "Font.h"
#include "KeyTexts.h"
#include "PictureLoader.h"
#include "ScreenText.h"
#include <algorithm>

namespace
{
// A part of helpscreen.bmp that names keys, in the order of the tiles of helpkeys.bmp: the actions
// whose keys it names (the second ACTION_COUNT for none), and the top row of its tile (from the
// picture's top). A tile is 28 rows; a key cap's middle is 13 rows below the tile's top.
struct HelpKeyPart
{
    Action first, second;
    bool line;
    int tileTop;
};
const HelpKeyPart PARTS[] = {
    {ACTION_RUN, ACTION_COUNT, false, 162},       {ACTION_PISTOL, ACTION_SHOTGUN, false, 216},
    {ACTION_OPEN_DOOR, ACTION_COUNT, false, 243}, {ACTION_PAUSE, ACTION_COUNT, false, 270},
    {ACTION_MENU, ACTION_COUNT, false, 297},      {ACTION_SHOTGUN, ACTION_COUNT, true, 485},
};
const int PICTURE_HEIGHT = 700, TILE_HEIGHT = 28, HELP_TILE_WIDTH = 520;
// The left edge of a key cap's tile and of a line's.
const int CAP_TILE_LEFT = 90, LINE_TILE_LEFT = 296;
// The key caps, centred on this x: the width of each end of keycap.bmp and the room its cap leaves
// on either side, and how the picture sizes its caps; the label's size.
const float CAP_X = 200;
const float CAP_END = 16, CAP_MARGIN = 2, CAP_LEAST_WIDTH = 34, CAP_PADDING = 18;
// The label's largest size, and the widest cap: one that ends clear of the row's text.
const int LABEL_SIZE = 20, CAP_MOST_WIDTH = 184;
// The shotgun's line: where it starts, its largest size and the room to the panel's edge.
const int HELP_LINE_X = 300, HELP_LINE_SIZE = 22, HELP_LINE_ROOM = 536;
// The records screen's line on saved runs: its tile's top row, centred on the picture; the line's
// largest size and its room.
const int RECORDS_TILE_TOP = 587, RECORDS_LINE_SIZE = 18, RECORDS_LINE_ROOM = 680;
// The colours of the pictures' key labels and of their lines.
const CColor CAP_LABEL_COLOUR(30, 24, 20), LABEL_COLOUR(200, 170, 130);

// The game's y of the middle of a tile whose top is the picture's row `tileTop`.
float TileMiddle(int tileTop)
{
    return static_cast<float>(PICTURE_HEIGHT - tileTop - TILE_HEIGHT / 2);
}

// `text` in the pictures' label colour, from `x` or centred on it, at `largest` or smaller so that
// it keeps within `room` (a character advances half the size), its middle at `y`.
void DrawLine(CFont& font, const std::string& text, int x, bool centred, float y, int largest, int room)
{
    const int size = std::min(largest, 2 * room / std::max(1, static_cast<int>(text.size())));
    font.SetSize(size);
    font.SetColor(LABEL_COLOUR);
    font.DrawText(centred ? CentredTextX(text, static_cast<float>(x), size) : x, static_cast<int>(y - size / 2.0f), text);
}

// Keeps the font's size and colour across `draw`.
template <typename Draw>
void KeepingFont(CFont& font, Draw draw)
{
    const int size = font.size;
    const CColor colour = font.color;
    draw();
    font.SetSize(size);
    font.SetColor(colour);
}

// Whether the picture names `action` as it is named now: by its default key.
bool IsDefault(const KeyBindings& keys, const PadBindings* buttons, Action action)
{
    return action == ACTION_COUNT || ActionLabel(action, keys, buttons) == KeyLabel(ACTIONS[action].defaultKey);
}

std::string PartText(const HelpKeyPart& part, const KeyBindings& keys, const PadBindings* buttons)
{
    if (part.line) return "SHOTGUN - A SECOND WEAPON, PRESS " + ActionLabel(part.first, keys, buttons) + " TO USE IT";
    std::string text = ActionLabel(part.first, keys, buttons);
    if (part.second != ACTION_COUNT) text += "  /  " + ActionLabel(part.second, keys, buttons);
    return text;
}

} // namespace

void CKeyOverlays::DrawHelp(CPictureLoader& pictures, CFont& font, const KeyBindings& keys,
                            const PadBindings* buttons, CRenderer* renderer)
{
    KeepingFont(font, [&] { DrawHelpParts(pictures, font, keys, buttons, renderer); });
}

void CKeyOverlays::DrawHelpParts(CPictureLoader& pictures, CFont& font, const KeyBindings& keys,
                                 const PadBindings* buttons, CRenderer* renderer)
{
    for (int i = 0; i < static_cast<int>(std::size(PARTS)); i++) {
        const HelpKeyPart& part = PARTS[i];
        if (IsDefault(keys, buttons, part.first) && IsDefault(keys, buttons, part.second)) continue;
        Load(pictures, helpTiles, "helpkeys.bmp", static_cast<int>(std::size(PARTS)));
        Load(pictures, cap, "keycap.bmp", 3);
        const float middle = TileMiddle(part.tileTop);
        helpTiles.SetFrame(i + 1);
        helpTiles.SetPosition((part.line ? LINE_TILE_LEFT : CAP_TILE_LEFT) + HELP_TILE_WIDTH / 2.0f, middle);
        helpTiles.Draw(renderer);
        const std::string text = PartText(part, keys, buttons);
        if (part.line) DrawLine(font, text, HELP_LINE_X, false, middle, HELP_LINE_SIZE, HELP_LINE_ROOM);
        else DrawCap(font, renderer, text, middle);
    }
}

void CKeyOverlays::DrawRecords(CPictureLoader& pictures, CFont& font, const KeyBindings& keys,
                               const PadBindings* buttons, float centreX, CRenderer* renderer)
{
    if (IsDefault(keys, buttons, ACTION_MENU)) return;
    Load(pictures, recordsTile, "recordskeys.bmp", 1);
    const float middle = TileMiddle(RECORDS_TILE_TOP);
    recordsTile.SetPosition(centreX, middle);
    recordsTile.Draw(renderer);
    const std::string text =
        "*  A SAVED RUN: CLICK ITS SCORE OR TIME TO WATCH IT. " + ActionLabel(ACTION_MENU, keys, buttons) + " ENDS THE REPLAY.";
    KeepingFont(font, [&] {
        DrawLine(font, text, static_cast<int>(centreX), true, middle, RECORDS_LINE_SIZE, RECORDS_LINE_ROOM);
    });
}

void CKeyOverlays::Load(CPictureLoader& pictures, CSprite& sprite, const char* picture, int frames)
{
    // A picture that failed to load is not read again each frame: its sprite is marked tried.
    if (sprite.GetStatus() != 0) return;
    pictures.LoadPicture(sprite, picture, frames);
    sprite.SetStatus(1);
}

// The cap's body is the label's width and padding, at least as wide as the picture's narrowest; a
// long label is drawn smaller (a character advances half the size). keycap.bmp has the middle of
// its body one row above its own, as the tile has the cap's.
void CKeyOverlays::DrawCap(CFont& font, CRenderer* renderer, const std::string& label, float y)
{
    const int size = std::min(LABEL_SIZE, static_cast<int>(2 * (CAP_MOST_WIDTH - CAP_PADDING) / label.size()));
    const float body = std::max(CAP_LEAST_WIDTH, label.size() * size / 2.0f + CAP_PADDING);
    const float width = body + 2 * CAP_MARGIN;
    const float left = CAP_X - width / 2, middle = width - 2 * CAP_END;
    const struct
    {
        int frame;
        float x, width;
    } slices[] = {{1, left + CAP_END / 2, CAP_END}, {2, left + CAP_END + middle / 2, middle},
                  {3, left + width - CAP_END / 2, CAP_END}};
    for (const auto& slice : slices) {
        cap.SetFrame(slice.frame);
        cap.SetSize(slice.width, cap.texture.GetHeight());
        cap.SetPosition(slice.x, y);
        cap.Draw(renderer);
    }
    font.SetSize(size);
    font.SetColor(CAP_LABEL_COLOUR);
    font.DrawText(CentredTextX(label, CAP_X, size), static_cast<int>(y + 1 - size / 2.0f), label);
}
