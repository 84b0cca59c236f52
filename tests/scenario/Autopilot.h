// A player for play-through tests. Each pass it reads the running game the way a player reads
// the screen (walls, doors, imps, pickups, hazards, the keys held, the ammunition) and answers
// with real input (PilotHands: the keyboard and mouse, or a pad): the pointer or the right stick
// for the heading, W or the left stick to run, the button or the trigger to fire, E or A at doors,
// and the weapons' keys or buttons. It walks a breadth-first field toward its current goal, shoots imps it has a
// clear shot at, waits for saw blades, the force field and teleport boxes to pass (and runs from
// one about to hit it), and steps aside when a wall corner or an imp stops it.
#pragma once
#include "MyGame.h"
#include "Reachability.h"
#include "PilotHands.h"
#include <string>
#include <vector>

class Autopilot
{
public:
    Autopilot(CMyGame& game, PilotHands& hands);

    // Chooses the input the next pass dispatches.
    void Step();

    // What happened, one line per event, with the game time.
    const std::vector<std::string>& Log() const { return log; }
    int LowestHealth() const { return lowestHealth; }
    int Kills() const { return kills; }

private:
    struct Goal
    {
        std::string name;
        GroundBox box;
        float within;       // the goal is reached this close to the box
        bool door;          // walk into it and press E
        bool push;          // walk into it (the bonus level's white door)
    };
    struct Candidate
    {
        int rank;
        float length;       // walk to it
        Goal goal;
    };
    struct Aim
    {
        float x, z;
        bool valid;
    };

    // Planning: a fresh field toward the best goal when the situation changed.
    void PlanIfNeeded();
    std::vector<GroundBox> Obstacles() const;
    WalkGrid BlockedGrid() const;
    bool ChooseGoal(WalkGrid& grid);
    void FloodFromSoldier(WalkGrid& grid) const;
    void Consider(const WalkGrid& grid, std::vector<Candidate>& found, int rank, float maxLength, const Goal& g) const;
    void AddPickups(const WalkGrid& grid, std::vector<Candidate>& found) const;
    void AddKeysAndDoors(const WalkGrid& grid, std::vector<Candidate>& found) const;
    std::vector<bool> Possessions() const;
    std::string Situation() const;

    // Acting.
    CModel* ChooseTarget() const;
    void Fight(CModel* imp);
    void Walk();
    Aim NextWaypoint() const;
    void Approach();
    void StartEscape(float x, float z);
    bool Stalled();
    std::vector<const CModel*> Hazards() const;
    bool MeetsHazard(const std::vector<const CModel*>& hazards, float ux, float uz, bool moving) const;
    bool HazardAhead(float aimX, float aimZ) const;
    bool EvadeHazard();
    bool ClearShot(const std::vector<GroundBox>& obstacles, float fromX, float fromZ, float toX, float toZ) const;

    // Input, sent only when it changes.
    void FaceToward(float x, float z);
    void HoldRun(bool on);
    void HoldFire(bool on);
    void SelectWeapon(bool shotgun);

    void Record(const std::string& what);
    void NoteChanges();

    CMyGame& game;
    PilotHands& hands;
    Goal goal{};
    bool hasGoal = false;
    WalkGrid field;
    std::string planned;
    int ticksSincePlan = 0;
    int stuckTicks = 0;
    int escapeTicks = 0, escapes = 0;
    float escapeAngle = 0;
    int runTicks = 0;
    float stallX = 0, stallZ = 0;
    int waitedTicks = 0;
    int braveTicks = 0;
    int approachTicks = 0;
    int pointerX = -1, pointerY = -1;
    bool running = false, firing = false, evading = false;

    // Last seen, for the log.
    int lowestHealth = 100, lastHealth = 100, kills = 0, lastAlive = 0;
    std::vector<bool> lastPossessions;
    std::vector<std::string> log;
};
