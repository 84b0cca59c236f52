// The help screen names the player's keys. Its picture, helpscreen.bmp, shows the default keys;
// where it names a key the player bound elsewhere, that part is covered by its tile of
// helpkeys.bmp (the page as it looks without that key) and the bound key is drawn on it: on a key
// cap of keycap.bmp (a left end, a middle stretched to the label and a right end), or in its line.
#pragma once
#include "KeyBindings.h"
#include "Sprite.h"

class CMyGame;

class CHelpKeys
{
public:
    // Over the help screen already drawn: every part whose key is not the default.
    void Draw(CMyGame& game, CRenderer* renderer);

private:
    void DrawParts(CMyGame& game, CRenderer* renderer);
    void DrawCap(CMyGame& game, CRenderer* renderer, const std::string& label, float y);

    // Read when a part is first drawn: only a player with other keys needs them.
    bool loaded = false;
    CSprite tiles;
    CSprite cap;
};
