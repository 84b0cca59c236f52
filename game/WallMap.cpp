// The walls near a model, from the block map over the level's walls (see BlockMap.h). The map is
// built when a level starts and when a door takes its walls away; a list changed any other way is
// noticed here and the map rebuilt.
#include "MyGame.h"

void CMyGame::RebuildWallMap()
{
    wallMap.Build(walls);
}

const std::vector<CModel*>& CMyGame::WallsNear(const CModel& m)
{
    if (!wallMap.Describes(walls)) RebuildWallMap();
    return wallMap.Near(m);
}

const std::vector<CModel*>& CMyGame::WallsNear(float minX, float maxX, float minZ, float maxZ)
{
    if (!wallMap.Describes(walls)) RebuildWallMap();
    return wallMap.Near(minX, maxX, minZ, maxZ);
}
