// The 2D overlay: the menu (or the help screen over it), and in play the HUD.
#include "MyGame.h"

void CMyGame::OnDraw(CRenderer* renderer)
{
    if (IsMenuMode()) DrawMenu(renderer);
    else DrawPlayOverlay(renderer);
}

void CMyGame::DrawMenu(CRenderer* renderer)
{
    if (showHelp) {
        helpScreen.Draw(renderer);
        return;
    }
    CSprite* const menu[] = {&startScreen,  &easyButton,   &normalButton, &hardButton,
                             &level1Button, &level2Button, &bonusButton,  &helpButton};
    for (CSprite* s : menu) s->Draw(renderer);
}

// The play HUD (face, ammunition, keys, crosshair, health, level, score, door hints and the
// pause and game-over screens) is drawn here; it is still to be written.
void CMyGame::DrawPlayOverlay(CRenderer*)
{
}
