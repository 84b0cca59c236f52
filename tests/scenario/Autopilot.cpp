#include "Autopilot.h"
#include "LevelLayout.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
const float CELL = 25;
const int LOOK_AHEAD_CELLS = 12;
const float SHOT_RANGE = 650;
const float CLOSE_RANGE = 350;
const float RUN_SPEED = 500;
// The soldier's reach on the ground, for hazards (its box is about 60 by 40).
const float BODY_RADIUS = 45;
const float HAZARD_MARGIN = 25;
const float HAZARD_HORIZON = 0.8f;
const int MAX_WAIT_TICKS = 150;
const int BRAVE_TICKS = 45;
const int REPLAN_TICKS = 45;
const int APPROACH_TICKS = 60;
const int STALL_TICKS = 30;
const int ESCAPE_TICKS = 12;
// An imp this close is fought whatever stands between (it is striking).
const float MELEE_RANGE = 110;
const float AIM_DISTANCE = 200;
// The pistol's and the shotgun's shots leave 30 units along world x from the avatar.
const float SHOT_OFFSET_X = 30;
const float SHOT_FIRST_REACH = 60;
const float PI = 3.14159265f;
const float DOOR_END_MARGIN = 80;
// Close enough to a pickup to walk straight onto it (the walking field keeps 60 from walls).
const float PICKUP_REACH = 50;

// Goals by urgency, and how far the soldier goes out of its way for one.
enum Rank { RANK_TRAP, RANK_NEED, RANK_SHOTGUN, RANK_NEARBY, RANK_KEY, RANK_DOOR, RANK_EXIT };
const float ANYWHERE = 1e9f;
const float NEARBY = 900;
const int LOW_HEALTH = 50;

enum ImpStatus { IMP_DEAD = 2 };
enum AmmoKind { PISTOL_AMMO = 1, SHELL_BOX = 2, SHOTGUN = 3 };
enum TriggerKind { TELEPORT_BOX = 1 };

// The model's box on the ground, turned as the model is.
GroundBox GroundBoxOf(const CModel& m)
{
    GroundBox box{m.GetX(), m.GetZ(), (m.GetMaxX() - m.GetMinX()) / 2, (m.GetMaxZ() - m.GetMinZ()) / 2,
                  m.GetRotation(), m.GetY() + m.scale * m.minY, m.GetY() + m.scale * m.maxY};
    const float offX = (m.GetMinX() + m.GetMaxX()) / 2 - m.GetX();
    const float offZ = (m.GetMinZ() + m.GetMaxZ()) / 2 - m.GetZ();
    BoxPoint(box, offX, offZ, box.cx, box.cz);
    return box;
}

// The middle of a door, away from its ends where the wall beside it would stop the front face
// first.
GroundBox DoorFace(const CModel& door)
{
    GroundBox face = GroundBoxOf(door);
    float& length = face.halfX > face.halfZ ? face.halfX : face.halfZ;
    length = std::max(length - DOOR_END_MARGIN, 0.0f);
    return face;
}

GroundBox PointBox(float x, float z)
{
    return GroundBox{x, z, 0, 0, 0, 0, 0};
}

float Distance(float ax, float az, float bx, float bz)
{
    return std::hypot(bx - ax, bz - az);
}

std::string Format(const char* pattern, double a, double b = 0, double c = 0, double d = 0)
{
    char text[200];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

const char* KeyName(int status)
{
    return status == 1 ? "blue" : status == 2 ? "red" : "yellow";
}
} // namespace

Autopilot::Autopilot(CMyGame& g, PilotHands& h)
    : game(g), hands(h), field(FindLevelLayout(g.level)->floor, CELL, 4 * CELL)
{
    lastHealth = lowestHealth = game.healthBar.GetHealth();
    lastPossessions = Possessions();
}

void Autopilot::Step()
{
    hands.NextPass();
    NoteChanges();
    if (game.soldier.GetStatus() != 0) {
        HoldRun(false);
        HoldFire(false);
        return;
    }
    PlanIfNeeded();
    if (EvadeHazard()) return;
    evading = false;
    if (CModel* imp = ChooseTarget()) {
        Fight(imp);
        return;
    }
    HoldFire(false);
    Walk();
}

// ---- Planning ----

std::vector<bool> Autopilot::Possessions() const
{
    return {game.hasBlueKey,
            game.hasYellowKey,
            game.hasRedKey,
            game.hasShotgun,
            game.blueDoor.GetStatus() != 0,
            game.yellowDoor.GetStatus() != 0,
            game.redDoor.GetStatus() != 0,
            game.bonusTrap};
}

// What a new plan depends on: possessions, pickups left, health in steps of ten, ammunition.
std::string Autopilot::Situation() const
{
    std::string s;
    for (bool b : Possessions()) s += b ? '1' : '0';
    for (size_t n : {game.ammoPickups.size(), game.medikits.size(), game.keys.size()}) s += "/" + std::to_string(n);
    return s + "/" + std::to_string(game.healthBar.GetHealth() / 10) + "/" + std::to_string(game.bullets == 0);
}

void Autopilot::PlanIfNeeded()
{
    ticksSincePlan++;
    const std::string now = Situation();
    if (hasGoal && now == planned && ticksSincePlan < REPLAN_TICKS) return;
    const std::string before = hasGoal ? goal.name : "";
    planned = now;
    ticksSincePlan = 0;
    WalkGrid grid = BlockedGrid();
    const bool had = hasGoal;
    hasGoal = ChooseGoal(grid);
    if (!hasGoal) {
        // Briefly normal while an opening door slides past the soldier.
        if (had) Record("no goal can be reached");
        return;
    }
    if (goal.name != before) {
        Record("heads for " + goal.name);
        approachTicks = 0;
    }
    grid.FloodToward(goal.box, goal.within);
    field = std::move(grid);
}

// Every wall, and the doors standing where they block (the bonus level hides two below the floor).
std::vector<GroundBox> Autopilot::Obstacles() const
{
    std::vector<GroundBox> boxes;
    for (const CModel* wall : game.walls) boxes.push_back(GroundBoxOf(*wall));
    for (const CDoor* door : {&game.blueDoor, &game.yellowDoor, &game.redDoor}) {
        const GroundBox box = GroundBoxOf(*door);
        if (BlocksPlayer(box)) boxes.push_back(box);
    }
    return boxes;
}

WalkGrid Autopilot::BlockedGrid() const
{
    WalkGrid grid(FindLevelLayout(game.level)->floor, CELL, 4 * CELL);
    for (const GroundBox& box : Obstacles())
        if (BlocksPlayer(box)) grid.Block(box, kPlayerRadius);
    return grid;
}

// Walk lengths from where the soldier stands, or from the nearest open cell when it hugs a wall.
void Autopilot::FloodFromSoldier(WalkGrid& grid) const
{
    const float x = game.soldier.GetX(), z = game.soldier.GetZ();
    float fromX = x, fromZ = z, nearest = 1e9f;
    for (int dj = -4; dj <= 4 && grid.Blocked(x, z); dj++)
        for (int di = -4; di <= 4; di++) {
            const float px = x + di * CELL, pz = z + dj * CELL;
            if (!grid.Blocked(px, pz) && Distance(x, z, px, pz) < nearest) {
                nearest = Distance(x, z, px, pz);
                fromX = px;
                fromZ = pz;
            }
        }
    grid.Flood(fromX, fromZ);
}

// Urgent needs first, then the shotgun and useful things close by, then keys, doors, the exit;
// the nearest of the most urgent kind wins.
bool Autopilot::ChooseGoal(WalkGrid& grid)
{
    FloodFromSoldier(grid);
    std::vector<Candidate> found;
    AddPickups(grid, found);
    AddKeysAndDoors(grid, found);
    if (found.empty()) return false;
    const Candidate& best = *std::min_element(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.length < b.length;
    });
    goal = best.goal;
    return true;
}

void Autopilot::Consider(const WalkGrid& grid, std::vector<Candidate>& found, int rank, float maxLength,
                         const Goal& g) const
{
    const float length = grid.WalkLength(g.box.cx, g.box.cz, g.within + std::max(g.box.halfX, g.box.halfZ));
    if (length >= 0 && length <= maxLength) found.push_back({rank, length, g});
}

void Autopilot::AddPickups(const WalkGrid& grid, std::vector<Candidate>& found) const
{
    const int health = game.healthBar.GetHealth();
    const bool noAmmo = game.bullets == 0 && (game.shells == 0 || !game.hasShotgun);
    for (const CModel* kit : game.medikits) {
        const Goal g{"a medikit", PointBox(kit->GetX(), kit->GetZ()), PICKUP_REACH, false, false};
        if (health <= LOW_HEALTH) Consider(grid, found, RANK_NEED, ANYWHERE, g);
        else if (health <= 80) Consider(grid, found, RANK_NEARBY, NEARBY, g);
    }
    for (const CModel* pickup : game.ammoPickups) {
        const int kind = pickup->GetStatus();
        const Goal g{kind == SHOTGUN ? "the shotgun" : kind == PISTOL_AMMO ? "pistol ammunition" : "a shell box",
                     PointBox(pickup->GetX(), pickup->GetZ()), PICKUP_REACH, false, false};
        if (kind == SHOTGUN) Consider(grid, found, RANK_SHOTGUN, ANYWHERE, g);
        else if (noAmmo) Consider(grid, found, RANK_NEED, ANYWHERE, g);
        else if (kind == PISTOL_AMMO && game.bullets < 150) Consider(grid, found, RANK_NEARBY, NEARBY, g);
        else if (kind == SHELL_BOX && game.shells < 40) Consider(grid, found, RANK_NEARBY, NEARBY, g);
    }
}

// In the bonus level the white door comes first, then only the key and door the trap shows.
void Autopilot::AddKeysAndDoors(const WalkGrid& grid, std::vector<Candidate>& found) const
{
    const bool bonus = game.level == 3;
    if (bonus && !game.bonusTrap) {
        Consider(grid, found, RANK_TRAP, ANYWHERE,
                 {"the white door", DoorFace(game.blueDoor), kPlayerRadius + CELL, false, true});
        return;
    }
    const CDoor* doors[DOOR_COUNT] = {&game.blueDoor, &game.yellowDoor, &game.redDoor};
    int shownDoor = -1;
    for (int d = 0; d < DOOR_COUNT; d++)
        if (bonus && doors[d]->GetY() == kBonusShownDoorY) shownDoor = d;
    const int keyOfDoor[DOOR_COUNT] = {1, 3, 2};
    for (const CModel* key : game.keys) {
        if (bonus && (shownDoor < 0 || key->GetStatus() != keyOfDoor[shownDoor])) continue;
        Consider(grid, found, RANK_KEY, ANYWHERE,
                 {std::string("the ") + KeyName(key->GetStatus()) + " key", PointBox(key->GetX(), key->GetZ()),
                  PICKUP_REACH, false, false});
    }
    const bool held[DOOR_COUNT] = {game.hasBlueKey, game.hasYellowKey, game.hasRedKey};
    for (int d = 0; d < DOOR_COUNT; d++) {
        if (!held[d] || doors[d]->GetStatus() != 0 || (bonus && d != shownDoor)) continue;
        Consider(grid, found, RANK_DOOR, ANYWHERE,
                 {std::string("the ") + DoorName(d) + " door", DoorFace(*doors[d]), kPlayerRadius + CELL, true, false});
    }
    Consider(grid, found, RANK_EXIT, ANYWHERE, {"the exit", GroundBoxOf(game.levelExit), 0, false, false});
}

// ---- Fighting ----

// The nearest living imp within range that a shot would reach.
CModel* Autopilot::ChooseTarget() const
{
    const bool pistol = game.bullets > 0;
    const bool shotgun = game.hasShotgun && game.shells > 0;
    if (!pistol && !shotgun) return nullptr;
    const float x = game.soldier.GetX(), z = game.soldier.GetZ();
    const std::vector<GroundBox> obstacles = Obstacles();
    CModel* best = nullptr;
    float bestDistance = SHOT_RANGE;
    for (CModel* imp : game.imps) {
        if (imp->GetStatus() == IMP_DEAD) continue;
        const float d = Distance(x, z, imp->GetX(), imp->GetZ());
        if (d < bestDistance &&
            (d < MELEE_RANGE || ClearShot(obstacles, x + SHOT_OFFSET_X, z, imp->GetX(), imp->GetZ()))) {
            best = imp;
            bestDistance = d;
        }
    }
    return best;
}

bool Autopilot::ClearShot(const std::vector<GroundBox>& obstacles, float fromX, float fromZ, float toX,
                          float toZ) const
{
    const float length = Distance(fromX, fromZ, toX, toZ);
    // A shot appears well ahead of the avatar: what lies right beside it does not stop it.
    for (float s = SHOT_FIRST_REACH; s <= length; s += 10) {
        const float px = fromX + (toX - fromX) * s / length, pz = fromZ + (toZ - fromZ) * s / length;
        for (const GroundBox& box : obstacles)
            if (BoxDistance(box, px, pz) < 10) return false;
    }
    return true;
}

void Autopilot::Fight(CModel* imp)
{
    HoldRun(false);
    const float d = Distance(game.soldier.GetX(), game.soldier.GetZ(), imp->GetX(), imp->GetZ());
    const bool shotgunReady = game.hasShotgun && game.shells > 0;
    SelectWeapon(shotgunReady && (d < CLOSE_RANGE || game.bullets == 0));
    // The shot leaves beside the avatar: aim along the line from its start to the imp.
    const float dx = imp->GetX() - (game.soldier.GetX() + SHOT_OFFSET_X);
    const float dz = imp->GetZ() - game.soldier.GetZ();
    FaceToward(game.soldier.GetX() + dx, game.soldier.GetZ() + dz);
    HoldFire(true);
    stuckTicks = 0;
}

// ---- Walking ----

void Autopilot::Walk()
{
    if (!hasGoal) {
        HoldRun(false);
        return;
    }
    const float x = game.soldier.GetX(), z = game.soldier.GetZ();
    // Against a wall or an imp the front face stops the soldier: it steps aside, left and right
    // in turn, then tries the way again.
    const bool stopped = running && game.soldier.GetSpeed() == 0;
    stuckTicks = stopped ? stuckTicks + 1 : 0;
    if (escapeTicks > 0) {
        escapeTicks--;
        const float a = escapeAngle * PI / 180;
        FaceToward(x + std::cos(a) * AIM_DISTANCE, z - std::sin(a) * AIM_DISTANCE);
        HoldRun(true);
        return;
    }
    int i, j;
    const bool arrived = field.CellOf(x, z, i, j) && field.CellReached(i, j) && field.CellSteps(i, j) == 0;
    if (arrived && (goal.door || goal.push) && approachTicks == 0) approachTicks = APPROACH_TICKS;
    if (approachTicks > 0) {
        Approach();
        return;
    }
    const Aim aim = arrived ? Aim{goal.box.cx, goal.box.cz, true} : NextWaypoint();
    if (!aim.valid) {
        HoldRun(false);
        hasGoal = false;
        return;
    }
    // A hazard that keeps to the way ahead is passed after a while, come what may.
    if (braveTicks > 0) braveTicks--;
    else if (HazardAhead(aim.x, aim.z)) {
        if (waitedTicks == 0) Record("waits for a hazard to pass");
        runTicks = 0;
        if (++waitedTicks >= MAX_WAIT_TICKS) braveTicks = BRAVE_TICKS;
        HoldRun(false);
        return;
    }
    waitedTicks = 0;
    if (stuckTicks > 5 || Stalled()) {
        StartEscape(aim.x, aim.z);
        return;
    }
    FaceToward(aim.x, aim.z);
    HoldRun(true);
}

// Running to and fro between two waypoints at a corner gets the soldier nowhere: it counts as
// stuck when a second of running has not taken it two cells away.
bool Autopilot::Stalled()
{
    const float x = game.soldier.GetX(), z = game.soldier.GetZ();
    if (!running || runTicks == 0) {
        runTicks = 1;
        stallX = x;
        stallZ = z;
        return false;
    }
    if (++runTicks < STALL_TICKS) return false;
    runTicks = 0;
    return Distance(x, z, stallX, stallZ) < 2 * CELL;
}

// Straight into the middle of the door until the front face meets it, pressing E for a door.
// Stopped by anything else for a while, the soldier gives up and steps aside.
void Autopilot::Approach()
{
    approachTicks--;
    if (stuckTicks > 10) {
        approachTicks = 0;
        StartEscape(goal.box.cx, goal.box.cz);
        return;
    }
    const float x = game.soldier.GetX(), z = game.soldier.GetZ();
    const BoxFrame door(goal.box);
    float localX, localZ, nearX, nearZ;
    door.ToLocal(x, z, localX, localZ);
    const float faceX = std::clamp(localX, -goal.box.halfX, goal.box.halfX);
    const float faceZ = std::clamp(localZ, -goal.box.halfZ, goal.box.halfZ);
    door.ToWorld(faceX, faceZ, nearX, nearZ);
    FaceToward(nearX, nearZ);
    HoldRun(true);
    if (goal.door && approachTicks % 4 == 0) hands.Press(ACTION_OPEN_DOOR);
}

// Sideways from the way to (x, z), left and right in turn.
void Autopilot::StartEscape(float x, float z)
{
    escapes++;
    escapeAngle = std::atan2(game.soldier.GetZ() - z, x - game.soldier.GetX()) * 180 / PI + (escapes % 2 ? 90 : -90);
    escapeTicks = ESCAPE_TICKS;
    stuckTicks = 0;
    runTicks = 0;
}

// Down the field for a few cells, then the farthest of those cells in a straight clear line.
Autopilot::Aim Autopilot::NextWaypoint() const
{
    const float x = game.soldier.GetX(), z = game.soldier.GetZ();
    int ci, cj;
    if (!field.CellOf(x, z, ci, cj)) return {0, 0, false};
    // Hugging a wall the soldier's own cell may be blocked: start from the best cell nearby.
    if (!field.CellReached(ci, cj)) {
        int best = -1;
        for (int dj = -4; dj <= 4; dj++)
            for (int di = -4; di <= 4; di++) {
                const int i = ci + di, j = cj + dj;
                if (i < 0 || j < 0 || i >= field.Columns() || j >= field.Rows() || !field.CellReached(i, j)) continue;
                const int score = field.CellSteps(i, j) + 2 * (std::abs(di) + std::abs(dj));
                if (best < 0 || score < best) {
                    best = score;
                    ci = i;
                    cj = j;
                }
            }
        if (best < 0) return {0, 0, false};
    }
    std::vector<std::pair<int, int>> chain{{ci, cj}};
    const int moves[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int n = 0; n < LOOK_AHEAD_CELLS; n++) {
        const auto [i, j] = chain.back();
        const int steps = field.CellSteps(i, j);
        if (steps == 0) break;
        for (const auto& m : moves) {
            const int ni = i + m[0], nj = j + m[1];
            if (ni < 0 || nj < 0 || ni >= field.Columns() || nj >= field.Rows()) continue;
            if (field.CellReached(ni, nj) && field.CellSteps(ni, nj) == steps - 1) {
                chain.push_back({ni, nj});
                break;
            }
        }
    }
    for (size_t k = chain.size(); k-- > 1;) {
        const float tx = field.CellX(chain[k].first), tz = field.CellZ(chain[k].second);
        const float length = Distance(x, z, tx, tz);
        bool clear = true;
        for (float s = CELL; s < length && clear; s += CELL / 2) {
            int i, j;
            clear = field.CellOf(x + (tx - x) * s / length, z + (tz - z) * s / length, i, j) && field.CellReached(i, j);
        }
        if (clear) return {tx, tz, true};
    }
    return {field.CellX(chain.back().first), field.CellZ(chain.back().second), true};
}

// Saw blades, the force field when it hurts, and teleport boxes (spawn boxes only release an imp).
std::vector<const CModel*> Autopilot::Hazards() const
{
    std::vector<const CModel*> hazards(game.sawBlades.begin(), game.sawBlades.end());
    if (game.level != 3 || game.bonusTrap) hazards.push_back(&game.forceField);
    for (const CModel* box : game.triggerBoxes)
        if (box->GetStatus() == TELEPORT_BOX) hazards.push_back(box);
    return hazards;
}

// Would the soldier, running along (ux, uz) or standing when `moving` is false, meet a hazard
// soon? Hazards are followed along their present velocity.
bool Autopilot::MeetsHazard(const std::vector<const CModel*>& hazards, float ux, float uz, bool moving) const
{
    const float x = game.soldier.GetX(), z = game.soldier.GetZ();
    for (float t = 0; t <= HAZARD_HORIZON; t += 0.1f) {
        const float px = moving ? x + ux * RUN_SPEED * t : x;
        const float pz = moving ? z + uz * RUN_SPEED * t : z;
        for (const CModel* h : hazards) {
            GroundBox box = GroundBoxOf(*h);
            box.cx += h->GetXVelocity() * t;
            box.cz += h->GetZVelocity() * t;
            if (BoxDistance(box, px, pz) < BODY_RADIUS + HAZARD_MARGIN) return true;
        }
    }
    return false;
}

// Running on toward the aim meets a hazard that standing still avoids.
bool Autopilot::HazardAhead(float aimX, float aimZ) const
{
    const std::vector<const CModel*> hazards = Hazards();
    const float x = game.soldier.GetX(), z = game.soldier.GetZ();
    const float length = std::max(Distance(x, z, aimX, aimZ), 1.0f);
    return MeetsHazard(hazards, (aimX - x) / length, (aimZ - z) / length, true) &&
           !MeetsHazard(hazards, 0, 0, false);
}

// Standing still a hazard would hit the soldier: it runs the way that misses it and walls,
// closest to its heading. Whatever else it was doing waits.
bool Autopilot::EvadeHazard()
{
    const std::vector<const CModel*> hazards = Hazards();
    if (!MeetsHazard(hazards, 0, 0, false)) return false;
    const float x = game.soldier.GetX(), z = game.soldier.GetZ();
    const float heading = game.soldier.GetRotation();
    for (float turn : {0.f, 45.f, -45.f, 90.f, -90.f, 135.f, -135.f, 180.f}) {
        const float a = (heading + turn) * PI / 180;
        const float ux = std::cos(a), uz = -std::sin(a);
        if (field.Blocked(x + ux * AIM_DISTANCE, z + uz * AIM_DISTANCE) || MeetsHazard(hazards, ux, uz, true)) continue;
        if (!evading) Record("runs from a hazard");
        evading = true;
        HoldFire(false);
        FaceToward(x + ux * AIM_DISTANCE, z + uz * AIM_DISTANCE);
        HoldRun(true);
        return true;
    }
    return false;
}

// ---- Input ----

void Autopilot::FaceToward(float x, float z)
{
    const float sx = game.soldier.GetX(), sz = game.soldier.GetZ();
    const float length = std::max(Distance(sx, sz, x, z), 1.0f);
    const CVector point(sx + (x - sx) / length * AIM_DISTANCE, 0, sz + (z - sz) / length * AIM_DISTANCE);
    const CVector screen = game.WorldToScreen(point);
    const int px = static_cast<int>(std::lround(screen.x)), py = static_cast<int>(std::lround(screen.y));
    if (px == pointerX && py == pointerY) return;
    pointerX = px;
    pointerY = py;
    const CVector soldier = game.WorldToScreen(game.soldier.GetPosition());
    hands.Point(px, py, soldier.x, soldier.y);
}

void Autopilot::HoldRun(bool on)
{
    if (on == running) return;
    running = on;
    hands.Run(on);
}

void Autopilot::HoldFire(bool on)
{
    if (on == firing) return;
    firing = on;
    hands.Fire(on);
}

void Autopilot::SelectWeapon(bool shotgun)
{
    if (shotgun && !game.shotgunSelected) hands.Press(ACTION_SHOTGUN);
    if (!shotgun && !game.pistolSelected) hands.Press(ACTION_PISTOL);
}

// ---- Log ----

void Autopilot::Record(const std::string& what)
{
    log.push_back(Format("%6.1f s  health %3.0f  bullets %3.0f  shells %2.0f  ", game.GetTime() / 1000.0,
                         game.healthBar.GetHealth(), game.bullets, game.shells) +
                  what);
}

void Autopilot::NoteChanges()
{
    const int health = game.healthBar.GetHealth();
    lowestHealth = std::min(lowestHealth, health);
    if (health / 10 < lastHealth / 10 || health > lastHealth) Record(health > lastHealth ? "healed" : "hurt");
    lastHealth = health;

    int alive = 0;
    for (const CModel* imp : game.imps) alive += imp->GetStatus() != IMP_DEAD;
    if (alive < lastAlive) {
        kills += lastAlive - alive;
        Record("killed an imp");
    }
    lastAlive = alive;

    const char* events[] = {"took the blue key",    "took the yellow key",    "took the red key",
                            "took the shotgun",     "opened the blue door",   "opened the yellow door",
                            "opened the red door",  "set off the trap"};
    const std::vector<bool> now = Possessions();
    for (size_t k = 0; k < now.size(); k++)
        if (now[k] && !lastPossessions[k]) Record(events[k]);
    lastPossessions = now;
}
