// Rules 6 to 8 of the tick (ammunition, medikits, keys) and the door rule of the E key.
// Still to be written; until then they do nothing.
#include "MyGame.h"

void CMyGame::AmmoPickupRule()
{
}

void CMyGame::MedikitRule()
{
}

void CMyGame::KeyRule()
{
}

void CMyGame::OpenDoorsWithKeys()
{
}
