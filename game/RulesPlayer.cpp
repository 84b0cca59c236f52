// The player's rules: running and standing (rule 1, after the firing branch), and death and
// the level exit (rule 5). The heading is set by the mouse handler in Menus.cpp.
#include "MyGame.h"

namespace
{
const int ALIVE = 0;
const int DYING = 1;
const float RUN_SPEED = 500;

void Stand(CModelMd2& avatar)
{
    avatar.SetSpeed(0);
    avatar.SetAnimation(0, 0, 10, true);
}
} // namespace

void CMyGame::PlayerControlRule()
{
    // A dying avatar ignores the controls and keeps the speed it had.
    if (soldier.GetStatus() == DYING) return;
    if (FiringBranch()) return;
    if (IsActionDown(ACTION_RUN) && !WayAheadBlocked()) {
        soldier.SetSpeed(RUN_SPEED);
        soldier.SetAnimation(1, 7, 10, true);
    } else {
        Stand(soldier);
    }
}

// Only walls, the three doors and imps stop the avatar; it walks through everything else.
bool CMyGame::WayAheadBlocked()
{
    for (CModel* wall : WallsNear(soldier))
        if (soldier.HitTestFront(wall)) return true;
    for (CDoor* door : {&blueDoor, &yellowDoor, &redDoor})
        if (soldier.HitTestFront(door)) return true;
    for (CModel* enemy : imps)
        if (soldier.HitTestFront(enemy)) return true;
    return false;
}

void CMyGame::PlayerDeathAndExitRule()
{
    if (healthBar.GetHealth() <= 0 && soldier.GetStatus() == ALIVE) {
        soldier.SetStatus(DYING);
        soldier.SetAnimation(16, 20, 10, false);
        playerDeathSound.Play("playerdeath.wav", 1);
        playerDeathSound.SetVolume(15);
    }
    // The game is over: this tick has no exit to reach.
    if (soldier.GetStatus() == DYING && soldier.AnimationFinished()) {
        EndLevelRun(false);
        GameOver();
        return;
    }
    // A dying avatar that slides onto the exit before its death ends still completes the level.
    if (!soldier.HitTest(&levelExit)) return;
    levelCompleted = true;
    EndLevelRun(true);
    // Level 1 leads into level 2 unless level 2 cannot start: then it ends as level 2 would.
    if (level == 1 && !RefuseDamagedLevel(2)) {
        level = 2;
        OnStartLevel(2);
    } else {
        GameOver();
    }
}
