// Key commands: quitting, pause, return to the menu, doors and the choice of weapon.
// Running and firing are read from the held keys and buttons by the update rules.
#include "MyGame.h"

void CMyGame::OnKeyDown(SDLKey key, SDLMod mod, uint16_t)
{
    if (key == SDLK_F4 && (mod & KMOD_ALT)) StopGame();
    // Only a level in play pauses: the menu and a finished game have nothing to pause or resume.
    if (key == SDLK_SPACE) {
        if (IsPaused()) ResumeGame();
        else if (IsRunning()) PauseGame();
    }
    if (key == SDLK_F2) NewGame();
    if (key == SDLK_e) OpenDoorsWithKeys();
    if (key == SDLK_2) {
        pistolSelected = true;
        shotgunSelected = false;
    }
    if (key == SDLK_3 && hasShotgun) {
        pistolSelected = false;
        shotgunSelected = true;
    }
}
