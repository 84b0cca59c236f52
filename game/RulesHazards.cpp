// Rules 9 to 11 of the tick: saw blades, the force field and trigger boxes, and the bonus
// level's key trap.
#include "LevelLayout.h"
#include "MyGame.h"
#include <cstdlib>

namespace
{
const float BLADE_SPIN = 250;
const int BLADE_DAMAGE = 1;
const int FIELD_DAMAGE = 2;
enum TriggerKind { TELEPORT_BOX = 1, SPAWN_BOX = 2 };
const float SPAWNED_IMP_SPEED = 150;
const float TRAP_KEY_SPIN = 100;
const int TRAP_FIELD_ALPHA = 50;

void TurnBack(CModel& m)
{
    m.SetDirection(m.GetDirection() + 180);
}

// Key status 1 blue, 2 red, anything else yellow.
float TrapKeyX(const BonusPick& pick, int status)
{
    return status == 1 ? pick.blueKeyX : status == 2 ? pick.redKeyX : pick.yellowKeyX;
}
} // namespace

void CMyGame::SawBladeRule()
{
    for (CModel* blade : sawBlades) {
        if (blade->HitTest(&soldier)) healthBar.SetHealth(healthBar.GetHealth() - BLADE_DAMAGE);
        // Two separate tests on the x read each time: a blade beyond an end turns every tick.
        if (blade->GetX() >= sawTrackMaxX) {
            TurnBack(*blade);
            blade->SetOmega(0, 0, BLADE_SPIN);
        }
        if (blade->GetX() <= sawTrackMinX) {
            TurnBack(*blade);
            blade->SetOmega(0, 0, -BLADE_SPIN);
        }
    }
}

// Only the direction turns, never the box; a box that stays against a wall turns every tick.
void CMyGame::BounceOffWalls(CModel& m)
{
    for (CModel* wall : WallsNear(m)) {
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
        if (box->GetStatus() == TELEPORT_BOX) {
            soldier.SetPosition(kBonusTeleportX, kBonusTeleportZ);
            tickPoses.Forget();
        }
        if (box->GetStatus() == SPAWN_BOX) {
            CModel* spawned = imp.Clone();
            spawned->SetPosition(kBonusSpawnedImp.x, kBonusSpawnedImp.y, kBonusSpawnedImp.z);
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
    forceField.SetSpeed(kBonusTrapFieldSpeed);
    const BonusPick& pick = BonusPickLayout(std::rand() % 3);
    ShowTrapDoor(pick);
    for (CModel* key : keys) key->SetPosition(TrapKeyX(pick, key->GetStatus()), kBonusKeyRowZ);
}

// All three doors stand in one place: the blue one shown, the others hidden below the floor.
void CMyGame::ShowTrapDoor(const BonusPick& pick)
{
    CDoor* const doors[DOOR_COUNT] = {&blueDoor, &yellowDoor, &redDoor};
    CDoor& shown = *doors[pick.shownDoor];
    if (pick.shownDoor != DOOR_BLUE) {
        blueDoor.SetY(kHiddenY);
        shown.SetY(kBonusShownDoorY);
    }
    const LayoutColor& c = pick.color;
    shown.SetColor(CColor(static_cast<uint8_t>(c.red), static_cast<uint8_t>(c.green), static_cast<uint8_t>(c.blue)));
}
