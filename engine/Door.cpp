#include "Door.h"

const float DOOR_OPEN_SPEED = 300;
const float DOOR_CLOSE_SPEED = 100;

CDoor::CDoor() : CModel() {}

void CDoor::SetPositions(CVector openPos, CVector closedPos)
{
    openPosition = openPos;
    closedPosition = closedPos;
}

void CDoor::Open()
{
    MoveTo(openPosition.x, openPosition.z, DOOR_OPEN_SPEED);
    // A door sliding toward smaller x keeps the turn of its travel; any other one turns across it.
    if (GetRotation() != 180) Rotate(90);
    SetStatus(1);
}

void CDoor::Close()
{
    MoveTo(closedPosition.x, closedPosition.z, DOOR_CLOSE_SPEED);
    Rotate(90);
    SetStatus(0);
}
