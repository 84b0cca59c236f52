// A place the pad's focus can stand on a screen: a button, a well, a row or a bar, as a box in the
// game's coordinates (origin bottom-left) centred on (x, y). Confirming clicks its centre, as the
// mouse would. A bar is stepped instead: left and right click at `lessX` and `moreX` on its row.
#pragma once
#include <vector>

struct FocusBox
{
    float x, y, width, height;
    bool bar = false;
    float lessX = 0, moreX = 0;
};

// What a screen offers the focus, in order: the focus starts on the first.
using FocusBoxes = std::vector<FocusBox>;

class CSprite;
// The box of a button's picture.
FocusBox SpriteBox(const CSprite& sprite);
