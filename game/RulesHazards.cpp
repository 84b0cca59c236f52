// Rules 9 to 11 of the tick: saw blades, the force field and trigger boxes, and the bonus
// level's key trap. Still to be written; until then they do nothing.
#include "MyGame.h"

void CMyGame::SawBladeRule()
{
}

void CMyGame::ForceFieldAndTriggerRule()
{
}

void CMyGame::BonusTrapRule()
{
}
