#include "ReplayMark.h"
#include "DemoPlayer.h"
#include "Font.h"
#include "KeyNames.h"
#include "ScreenText.h"

namespace
{
const int MARK_SIZE = 28, KEY_SIZE = 16, RIGHT_MARGIN = 24;
}

void CReplayMark::Draw(CFont& font, const KeyBindings& keys, int width, int height) const
{
    if (!watched) return;
    const int size = font.size;
    const CColor colour = font.color;
    const bool fast = watched->Fast();
    const std::string mark = fast ? "REPLAY " + std::to_string(WATCH_FAST_SPEED) + "X" : std::string("REPLAY");
    const std::string key = Upper(KeyName(keys[ACTION_REPLAY_FAST])) + ": " +
                            (fast ? std::string("1X") : std::to_string(WATCH_FAST_SPEED) + "X");
    const struct
    {
        const std::string& text;
        int size;
        int y;
        CColor colour;
    } lines[] = {{mark, MARK_SIZE, height - 84, CColor(255, 80, 50)}, {key, KEY_SIZE, height - 110, CColor::White()}};
    for (const auto& line : lines) {
        font.SetSize(line.size);
        const int x = width - RIGHT_MARGIN - static_cast<int>(line.text.size()) * line.size / 2;
        font.SetColor(CColor::Black());
        font.DrawText(x + 2, line.y - 2, line.text);
        font.SetColor(line.colour);
        font.DrawText(x, line.y, line.text);
    }
    font.SetSize(size);
    font.SetColor(colour);
}
