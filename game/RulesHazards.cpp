// Rules 9 to 11 of the tick: saw blades, the force field and trigger boxes, and the bonus
// level's key trap.
#include "MyGame.h"
#include <cstdlib>

namespace
{
const float BLADE_TRACK_LEFT = 4350;
const float BLADE_TRACK_RIGHT = 4850;
const float BLADE_SPIN = 250;
const int BLADE_DAMAGE = 1;
const int FIELD_DAMAGE = 2;
const int BONUS_LEVEL = 3;
enum TriggerKind { TELEPORT_BOX = 1, SPAWN_BOX = 2 };
const float TELEPORT_X = -400;
const float TELEPORT_Z = 680;
const CVector SPAWN_POINT(-1400, 0, -1450);
const float SPAWNED_IMP_SPEED = 150;

const float TRAP_KEY_Z = 1720;
const float TRAP_KEY_SPIN = 100;
const float TRAP_FIELD_SPEED = 200;
const int TRAP_FIELD_ALPHA = 50;
const float HIDDEN_DOOR_Y = -1000;
const float SHOWN_DOOR_Y = 140;
enum TrapPick { RED_DOOR = 0, BLUE_DOOR = 1, YELLOW_DOOR = 2 };
// The key row's x by pick (row) and key colour (blue, red, yellow column).
const float TRAP_KEY_X[3][3] = {
    {-845, -1420, -1155},  // red door
    {-1155, -1420, -845},  // blue door
    {-845, -1155, -1420},  // yellow door
};

void TurnBack(CModel& m)
{
    m.SetDirection(m.GetDirection() + 180);
}

// Key status 1 blue, 2 red, anything else yellow: the column of TRAP_KEY_X.
int KeyColumn(int status)
{
    return status == 1 ? 0 : status == 2 ? 1 : 2;
}
} // namespace

void CMyGame::SawBladeRule()
{
    for (CModel* blade : sawBlades) {
        if (blade->HitTest(&soldier)) healthBar.SetHealth(healthBar.GetHealth() - BLADE_DAMAGE);
        // Two separate tests on the x read each time: a blade beyond an end turns every tick.
        if (blade->GetX() >= BLADE_TRACK_RIGHT) {
            TurnBack(*blade);
            blade->SetOmega(0, 0, BLADE_SPIN);
        }
        if (blade->GetX() <= BLADE_TRACK_LEFT) {
            TurnBack(*blade);
            blade->SetOmega(0, 0, -BLADE_SPIN);
        }
    }
}

// Only the direction turns, never the box; a box that stays against a wall turns every tick.
void CMyGame::BounceOffWalls(CModel& m)
{
    for (CModel* wall : walls) {
        if (m.HitTestFront(wall) || m.HitTestBack(wall)) {
            TurnBack(m);
            return;
        }
    }
}

void CMyGame::ForceFieldAndTriggerRule()
{
    BounceOffWalls(forceField);
    if (forceField.HitTest(&soldier)) {
        if (level != BONUS_LEVEL) healthBar.SetHealth(healthBar.GetHealth() - FIELD_DAMAGE);
        else if (bonusTrap) healthBar.SetHealth(0);
    }
    for (CModel* box : triggerBoxes) {
        BounceOffWalls(*box);
        if (!soldier.HitTest(box)) continue;
        if (box->GetStatus() == TELEPORT_BOX) soldier.SetPosition(TELEPORT_X, TELEPORT_Z);
        if (box->GetStatus() == SPAWN_BOX) {
            CModel* spawned = imp.Clone();
            spawned->SetPosition(SPAWN_POINT);
            spawned->SetSpeed(SPAWNED_IMP_SPEED);
            imps.push_back(spawned);
            box->Delete();
        }
    }
    triggerBoxes.RemoveDeleted();
}

void CMyGame::BonusTrapRule()
{
    if (bonusTrap || !soldier.HitTestFront(&blueDoor)) return;
    bonusTrap = true;
    struct TrapKey
    {
        CModel& model;
        int status;
    };
    const TrapKey row[] = {{blueKey, 1}, {redKey, 2}, {yellowKey, 3}};
    for (const TrapKey& k : row) {
        CModel* key = k.model.Clone();
        key->SetOmega(TRAP_KEY_SPIN);
        key->SetStatus(k.status);
        keys.push_back(key);
    }
    forceField.SetAlpha(TRAP_FIELD_ALPHA);
    forceField.SetSpeed(TRAP_FIELD_SPEED);
    const int pick = std::rand() % 3;
    ShowTrapDoor(pick);
    for (CModel* key : keys) key->SetPosition(TRAP_KEY_X[pick][KeyColumn(key->GetStatus())], TRAP_KEY_Z);
}

// All three doors stand in one place: the blue one shown, the others hidden below the floor.
void CMyGame::ShowTrapDoor(int pick)
{
    if (pick == BLUE_DOOR) {
        blueDoor.SetColor(CColor::Blue());
        return;
    }
    CDoor& shown = pick == YELLOW_DOOR ? yellowDoor : redDoor;
    blueDoor.SetY(HIDDEN_DOOR_Y);
    shown.SetY(SHOWN_DOOR_Y);
    shown.SetColor(pick == YELLOW_DOOR ? CColor::Yellow() : CColor::Red());
}
