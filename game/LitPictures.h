// The lit pictures of the buttons added to the first version's (OPTIONS, RECORDS, MY LEVELS, QUIT,
// DEFAULTS and BACK), each read once at start-up: the pointer on such a button draws its lit
// picture in the button's place and reads no file. The button's status says whether it is lit.
#pragma once
#include "Sprite.h"
#include <memory>
#include <utility>
#include <vector>

class CLitPictures
{
public:
    // The sprite that holds the lit picture of `button`, for the caller to load.
    CSprite& Of(const CSprite& button);
    // Lit while (x, y) is on it.
    static void Light(CSprite& button, float x, float y) { button.SetStatus(button.HitTest(x, y) ? 1 : 0); }
    // `button`, or its lit picture in its place while it is lit; a lit picture that failed to load
    // leaves the button as it is.
    void Draw(CSprite& button, CRenderer* renderer);

private:
    std::vector<std::pair<const CSprite*, std::unique_ptr<CSprite>>> pictures;
};
