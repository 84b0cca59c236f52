// Frames between ticks: the moving models, their poses remembered before a pass, drawn blended
// between those and the current ones; the walls, the floor and the heads on poles never move.
#include "MyGame.h"

void CMyGame::ForEachMovingModel(const std::function<void(CModel&)>& visit)
{
    const auto withChild = [&visit](CModel& m) {
        visit(m);
        if (m.child) visit(*m.child);
    };
    CModel* const members[] = {&soldier, &blueDoor, &yellowDoor, &redDoor, &forceField, &levelExit};
    for (CModel* m : members) withChild(*m);
    for (CModelList* list : {&playerWeapons, &imps, &fireballs, &shots, &sawBlades, &keys, &ammoPickups, &medikits,
                             &twitchers, &triggerBoxes})
        for (CModel* m : *list) withChild(*m);
}

void CMyGame::OnRememberPoses()
{
    tickPoses.Forget();
    ForEachMovingModel([this](CModel& m) { tickPoses.Remember(m); });
}

// At the whole way the models stand where the tick left them: nothing to pose.
void CMyGame::OnRender3DBetweenTicks(CRenderer* renderer, float fraction)
{
    if (fraction < 1) ForEachMovingModel([this, fraction](CModel& m) { tickPoses.Pose(m, fraction); });
    OnRender3D(renderer);
    tickPoses.Restore();
}
