// The game's pictures that name keys show the default ones: helpscreen.bmp its controls and the
// shotgun's key, recordsscreen.bmp the key that ends a replay. Where such a picture names a key the
// player bound elsewhere, that part is covered by its tile (helpkeys.bmp, recordskeys.bmp: the
// picture as it looks without it) and the bound key is drawn over it, on a key cap of keycap.bmp
// (a left end, a middle stretched to the label and a right end) or in its line of text.
#pragma once
#include "KeyBindings.h"
#include "Sprite.h"
#include <string>

class CFont;
class CPictureLoader;

class CKeyOverlays
{
public:
    // Over the picture already drawn: every part whose key is not the default. The font's size and
    // colour come back as they were (the big counter of play draws at the size the frame before left).
    // `buttons`: the pad's, while the last input came from the pad (its buttons are named then).
    void DrawHelp(CPictureLoader& pictures, CFont& font, const KeyBindings& keys, const PadBindings* buttons,
                  CRenderer* renderer);
    // The records screen's line on saved runs, centred on `centreX`, names the key of `keys`.
    void DrawRecords(CPictureLoader& pictures, CFont& font, const KeyBindings& keys, const PadBindings* buttons,
                     float centreX, CRenderer* renderer);

private:
    void DrawHelpParts(CPictureLoader& pictures, CFont& font, const KeyBindings& keys, const PadBindings* buttons,
                       CRenderer* renderer);
    void DrawCap(CFont& font, CRenderer* renderer, const std::string& label, float y);
    // Read when first needed: only a player with other keys needs them.
    void Load(CPictureLoader& pictures, CSprite& sprite, const char* picture, int frames);

    CSprite helpTiles;
    CSprite cap;
    CSprite recordsTile;
};
