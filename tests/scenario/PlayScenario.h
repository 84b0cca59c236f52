// A running level built from a crafted level file, with helpers to put the avatar and things
// where a case needs them. Everything then happens through the real loop passes.
#pragma once
#include "Scenario.h"
#include <string>

// Level file records: "code x y z sizeX sizeY sizeZ angle extra".
inline std::string Record(int code, float x, float y, float z, float sx = 0, float sy = 0, float sz = 0,
                          float angle = 0, int extra = 0)
{
    std::string line = std::to_string(code);
    for (float v : {x, y, z, sx, sy, sz, angle}) line += " " + std::to_string(static_cast<long>(v));
    return line + " " + std::to_string(extra) + "\n";
}

inline std::string Wall(float x, float z, float sx, float sz, float angle = 0, int status = 0)
{
    return Record(1, x, 150, z, sx, 300, sz, angle, status);
}

inline std::string Imp(float x, float z, float y = 0)
{
    return Record(2, x, y, z);
}

enum Touch { FRONT, BACK, APART };

class PlayScenario : public ScenarioTest
{
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        Start();
    }

    // Starts `level` from `records` and stands the avatar at (x, 0, z) facing `rotation`.
    void Play(int level, const std::string& records, float x = 0, float z = 0, float rotation = 0)
    {
        StartLevelWith(level, records);
        PlaceSoldier(x, z, rotation);
    }

    void PlaceSoldier(float x, float z, float rotation = 0)
    {
        game->soldier.SetPosition(x, 0, z);
        game->soldier.SetRotation(rotation);
        game->soldier.SetDirection(rotation);
    }

    // Stands the avatar on the +z side of `door` (turned 0), its front or only its back inside it.
    void StandAt(const CDoor& door, Touch touch)
    {
        const CModelMd2& s = game->soldier;
        const float front = s.maxX * s.scale;
        const float back = -s.minX * s.scale;
        if (touch == FRONT) PlaceSoldier(door.GetX(), door.GetMaxZ() + front / 2, 90);
        if (touch == BACK) PlaceSoldier(door.GetX(), door.GetMaxZ() + back / 2, -90);
        if (touch == APART) PlaceSoldier(door.GetX(), door.GetMaxZ() + 500, 90);
    }

    int Health() const { return game->healthBar.GetHealth(); }
    void SetHealth(int h) { game->healthBar.SetHealth(h); }
};
