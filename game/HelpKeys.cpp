#include "HelpKeys.h"
#include "KeyTexts.h"
#include "MyGame.h"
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
const int PICTURE_HEIGHT = 700, TILE_HEIGHT = 28, TILE_WIDTH = 520;
// The left edge of a key cap's tile and of a line's.
const int CAP_TILE_LEFT = 90, LINE_TILE_LEFT = 296;
// The key caps, centred on this x: the width of each end of keycap.bmp and the room its cap leaves
// on either side, and how the picture sizes its caps; the label's size.
const float CAP_X = 200;
const float CAP_END = 16, CAP_MARGIN = 2, CAP_LEAST_WIDTH = 34, CAP_PADDING = 18;
// The label's largest size, and the widest cap: one that ends clear of the row's text.
const int LABEL_SIZE = 20, CAP_MOST_WIDTH = 184;
// The line's text: where it starts, its largest size and where the panel ends.
const int LINE_X = 300, LINE_SIZE = 22, LINE_END = 836;
// The colours of the picture's key labels and of its lines.
const CColor CAP_LABEL_COLOUR(30, 24, 20), LABEL_COLOUR(200, 170, 130);

bool IsDefault(const KeyBindings& keys, Action action)
{
    return action == ACTION_COUNT || keys[action] == ACTIONS[action].defaultKey;
}

std::string PartText(const HelpKeyPart& part, const KeyBindings& keys)
{
    if (part.line) return "SHOTGUN - A SECOND WEAPON, PRESS " + KeyLabel(keys[part.first]) + " TO USE IT";
    std::string text = KeyLabel(keys[part.first]);
    if (part.second != ACTION_COUNT) text += "  /  " + KeyLabel(keys[part.second]);
    return text;
}

} // namespace

// The font's size and colour come back as they were: the big counter of play draws at the size
// the frame before left.
void CHelpKeys::Draw(CMyGame& game, CRenderer* renderer)
{
    const int size = game.font.size;
    const CColor colour = game.font.color;
    DrawParts(game, renderer);
    game.font.SetSize(size);
    game.font.SetColor(colour);
}

void CHelpKeys::DrawParts(CMyGame& game, CRenderer* renderer)
{
    for (int i = 0; i < static_cast<int>(std::size(PARTS)); i++) {
        const HelpKeyPart& part = PARTS[i];
        if (IsDefault(game.keyBindings, part.first) && IsDefault(game.keyBindings, part.second)) continue;
        if (!loaded) {
            game.LoadPicture(tiles, "helpkeys.bmp", static_cast<int>(std::size(PARTS)));
            game.LoadPicture(cap, "keycap.bmp", 3);
            loaded = true;
        }
        const float middle = static_cast<float>(PICTURE_HEIGHT - part.tileTop - TILE_HEIGHT / 2);
        tiles.SetFrame(i + 1);
        tiles.SetPosition((part.line ? LINE_TILE_LEFT : CAP_TILE_LEFT) + TILE_WIDTH / 2.0f, middle);
        tiles.Draw(renderer);
        const std::string text = PartText(part, game.keyBindings);
        if (!part.line) {
            DrawCap(game, renderer, text, middle);
            continue;
        }
        // A character advances half the size.
        const int size = std::min(LINE_SIZE, 2 * (LINE_END - LINE_X) / static_cast<int>(text.size()));
        game.font.SetSize(size);
        game.font.SetColor(LABEL_COLOUR);
        game.font.DrawText(LINE_X, static_cast<int>(middle - size / 2.0f), text);
    }
}

// The cap's body is the label's width and padding, at least as wide as the picture's narrowest; a
// long label is drawn smaller (a character advances half the size). keycap.bmp has the middle of
// its body one row above its own, as the tile has the cap's.
void CHelpKeys::DrawCap(CMyGame& game, CRenderer* renderer, const std::string& label, float y)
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
    game.font.SetSize(size);
    game.font.SetColor(CAP_LABEL_COLOUR);
    game.font.DrawText(CentredTextX(label, CAP_X, size), static_cast<int>(y + 1 - size / 2.0f), label);
}
