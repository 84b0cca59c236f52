// The state a demo replay must reproduce, field by field, so that a replay that drifts names
// what drifted first.
#include "MyGame.h"
#include "StateChecksum.h"

namespace
{
// The count goes in first, so an empty list still adds a 0. Positions follow in list order, so the
// same models in another order add a different sequence.
void AddPositions(CStateChecksum& sum, const CModelList& list)
{
    sum.Add(static_cast<int32_t>(list.size()));
    for (const CModel* m : list) sum.Add(m->GetPosition());
}
} // namespace

// The order of the fields decides which name a drift is reported under, so causes are best kept
// ahead of effects. Imps, fireballs and shots count by number and position only: an imp's health
// is not covered here.
void CMyGame::Checksum(CStateChecksum& sum) const
{
    sum.Field("mode").Add(gameMode);
    sum.Field("game time").Add(gameTime);
    sum.Field("level").Add(level);
    sum.Field("score").Add(score);
    sum.Field("ammunition").Add(bullets).Add(shells);
    sum.Field("weapons").Add(int32_t(hasShotgun)).Add(int32_t(pistolSelected)).Add(int32_t(shotgunSelected));
    sum.Field("keys held").Add(int32_t(hasBlueKey)).Add(int32_t(hasRedKey)).Add(int32_t(hasYellowKey));
    sum.Field("soldier position").Add(soldier.GetPosition());
    sum.Field("soldier heading").Add(soldier.GetRotation()).Add(soldier.GetDirectionVector());
    sum.Field("health").Add(healthBar.health);
    sum.Field("soldier status").Add(soldier.GetStatus());
    AddPositions(sum.Field("imps"), imps);
    AddPositions(sum.Field("fireballs"), fireballs);
    AddPositions(sum.Field("shots"), shots);
}
