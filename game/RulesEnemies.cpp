// Rules 2 to 4 of the tick: imps, fireballs and the player's shots. Still to be written;
// until then the tick runs them as no-ops.
#include "MyGame.h"

void CMyGame::ImpRule()
{
}

void CMyGame::FireballRule()
{
}

void CMyGame::ShotRule()
{
}
