/*
 * Turns the parsed records of a level into walls, things and trigger boxes, and holds the
 * turned-box geometry used to test points and distances on the ground. Both BuildLevelScene
 * versions go through the records in file order, check each one first, and either hand it to a
 * builder or note it in `problems`. The fixed objects of the layout are added after the records.
 * Point tests, distances and bounds of a box go through BoxFrame, so they share one turn
 * convention. A scene only points at its layout, and the helpers for doors, force field and exit
 * read that layout directly.
 */
#include "LevelScene.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265359;

GroundBox MakeBox(float x, float y, float z, float sizeX, float sizeY, float sizeZ, float angle)
{
    // The given y is the middle of the height: y 140 with sizeY 280 spans 0 to 280.
    return {x, z, sizeX / 2, sizeZ / 2, angle, y - sizeY / 2, y + sizeY / 2};
}

LevelThing Thing(ThingKind kind, const LevelRecord& r, int line)
{
    return {kind, float(r.x), float(r.y), float(r.z), float(r.angle), r.extra, line};
}

void BuildNormalRecord(LevelScene& scene, const LevelRecord& r, int line)
{
    // Each known code returns from its case, so only an unknown code gets as far as the message.
    // For a wall, `extra` is the status of the door that removes it.
    switch (r.code) {
    case 1:
        scene.walls.push_back({MakeBox(r.x, r.y, r.z, r.sizeX, r.sizeY, r.sizeZ, r.angle), r.extra, line, r.angle});
        return;
    case 2: scene.things.push_back(Thing(THING_IMP, r, line)); return;
    case 3: scene.things.push_back(Thing(THING_BULLETS, r, line)); return;
    case 4: scene.things.push_back(Thing(THING_SHELLS, r, line)); return;
    case 5: scene.things.push_back(Thing(THING_MEDIKIT, r, line)); return;
    case 6: scene.things.push_back(Thing(THING_SAW, r, line)); return;
    case 7: scene.things.push_back(Thing(THING_HEADPOLE, r, line)); return;
    case 8: scene.things.push_back(Thing(THING_TWITCHER, r, line)); return;
    default:
        // In a standalone level the caller has already held back the layout records, so the wider
        // range of codes is named here only to help the level's author.
        scene.problems.push_back("record " + std::to_string(line) + ": code " + std::to_string(r.code) + " builds nothing" +
                                 (scene.level == CUSTOM_LEVEL ? " (the codes are 1 to 8 and " + std::to_string(CODE_FLOOR) + " to " +
                                                                    std::to_string(CODE_MUSIC) + ")"
                                                              : " in level " + std::to_string(scene.level)));
    }
}

void BuildBonusRecord(LevelScene& scene, const LevelRecord& r, int line)
{
    if (r.code == 1) {
        // The bonus level never sets a wall's status.
        scene.walls.push_back({MakeBox(r.x, r.y, r.z, r.sizeX, r.sizeY, r.sizeZ, r.angle), 0, line, r.angle});
    } else if (r.code == 2 || r.code == 3) {
        // The status is the code less one: code 2 becomes 1 (teleport) and code 3 becomes 2 (imp
        // spawn). `extra` holds the sliding speed here, not a status.
        scene.triggers.push_back(
            {MakeBox(r.x, r.y, r.z, r.sizeX, r.sizeY, r.sizeZ, r.angle), r.code - 1, float(r.extra), line});
    } else {
        scene.problems.push_back("record " + std::to_string(line) + ": code " + std::to_string(r.code) +
                                 " builds nothing in level 3");
    }
}

void AddFixedThings(LevelScene& scene)
{
    const LevelLayout& layout = *scene.layout;
    // Without keys the level gets no shotgun either, whatever its shotgun status says.
    if (!layout.hasKeys) return;
    for (const KeyLayout& key : layout.keys)
        if (key.status != 0)
            scene.things.push_back({THING_KEY, key.position.x, key.position.y, key.position.z, 0, key.status, 0});
    if (layout.shotgunStatus != 0)
        scene.things.push_back(
        {THING_SHOTGUN, layout.shotgunX, 0, layout.shotgunZ, layout.shotgunRotation, layout.shotgunStatus, 0});
}

// A standalone level's keys and shotgun come from records: the problems then name them (the last
// usable record of each, the one the layout took).
void NameRecordsOfKeysAndShotgun(LevelScene& scene, const std::vector<LevelRecord>& records)
{
    for (LevelThing& t : scene.things) {
        if (t.kind != THING_KEY && t.kind != THING_SHOTGUN) continue;
        // Runs from the last record to the first, so the first match is the one that counts. The
        // test comes before the decrement, which keeps the unsigned index from wrapping and lets
        // an empty list pass.
        for (size_t i = records.size(); i-- > 0;) {
            const LevelRecord& r = records[i];
            if (!LayoutRecordProblem(r).empty()) continue;
            // A key record names its door from 1 in table order, while a key thing carries the key
            // status: extra 2 is the yellow door, whose key has status 3. The lookup needs extra
            // from 1 to 3, so it comes after the record check and the code test.
            const bool key = t.kind == THING_KEY && r.code == CODE_KEY && kKeyStatusOfDoor[r.extra - 1] == t.extra;
            if (key || (t.kind == THING_SHOTGUN && r.code == CODE_SHOTGUN)) {
                t.line = static_cast<int>(i + 1);
                break;
            }
        }
    }
}

} // namespace

BoxFrame::BoxFrame(const GroundBox& b) : box(b)
{
    // Quarter turns are exact, so that boxes turned by 0, 90 or 180 keep their edges where written.
    const double a = b.angle * kPi / 180.0;
    const double quarters = b.angle / 90.0;
    if (quarters == std::floor(quarters)) {
        // The second addition and remainder bring negative turns into 0 to 3: -90 degrees gives
        // -1, then 3, so cosine 0 and sine -1.
        const int q = ((static_cast<int>(quarters) % 4) + 4) % 4;
        const int cosines[4] = {1, 0, -1, 0}, sines[4] = {0, 1, 0, -1};
        cosA = cosines[q];
        sinA = sines[q];
    } else {
        cosA = std::cos(a);
        sinA = std::sin(a);
    }
}

void BoxFrame::ToLocal(float x, float z, float& lx, float& lz) const
{
    // The reverse of ToWorld. At 90 degrees the local point (1, 0) lies at world offset (0, -1),
    // and this turns that offset back into (1, 0).
    const double dx = x - box.cx, dz = z - box.cz;
    lx = static_cast<float>(dx * cosA - dz * sinA);
    lz = static_cast<float>(dx * sinA + dz * cosA);
}

bool BoxFrame::Contains(float x, float z) const
{
    float lx, lz;
    ToLocal(x, z, lx, lz);
    return lx >= -box.halfX && lx <= box.halfX && lz >= -box.halfZ && lz <= box.halfZ;
}

float BoxFrame::Distance(float x, float z) const
{
    float lx, lz;
    ToLocal(x, z, lx, lz);
    // An axis on which the point lies within the box adds nothing. With half sizes 50 and 10,
    // local point (80, 50) is 30 and 40 outside, so 50 away.
    const float dx = std::max(std::fabs(lx) - box.halfX, 0.0f);
    const float dz = std::max(std::fabs(lz) - box.halfZ, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

void BoxFrame::ToWorld(float localX, float localZ, float& x, float& z) const
{
    x = static_cast<float>(box.cx + localX * cosA + localZ * sinA);
    z = static_cast<float>(box.cz - localX * sinA + localZ * cosA);
}

bool BoxContains(const GroundBox& box, float x, float z)
{
    // Works out the turn anew on each call; a loop over many points should keep one BoxFrame
    // instead.
    return BoxFrame(box).Contains(x, z);
}

bool BoxContains3(const GroundBox& box, float x, float y, float z)
{
    // The height is compared first, so a point above or below the box costs no turn.
    return y >= box.minY && y <= box.maxY && BoxContains(box, x, z);
}

float BoxDistance(const GroundBox& box, float x, float z)
{
    return BoxFrame(box).Distance(x, z);
}

void BoxPoint(const GroundBox& box, float localX, float localZ, float& x, float& z)
{
    BoxFrame(box).ToWorld(localX, localZ, x, z);
}

void BoxBounds(const GroundBox& box, float& minX, float& maxX, float& minZ, float& maxZ)
{
    // The bounds start inside out, so the first corner replaces all four. A box with half sizes
    // 100 and 10 turned by 90 reaches 10 along x and 100 along z.
    minX = minZ = 1e30f;
    maxX = maxZ = -1e30f;
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) {
            float x, z;
            BoxPoint(box, sx * box.halfX, sz * box.halfZ, x, z);
            minX = std::min(minX, x); maxX = std::max(maxX, x);
            minZ = std::min(minZ, z); maxZ = std::max(maxZ, z);
        }
}

GroundBox DoorBox(const DoorLayout& door, bool open)
{
    // A shut door is taken where it stands at level start, without a turn; `closed` is not used.
    if (!open) return MakeBox(door.position.x, door.position.y, door.position.z, door.sizeX, door.sizeY, door.sizeZ, 0);
    // Opening turns the door toward its open place, and a further 90 degrees unless that is exactly 180.
    const double travel = std::atan2(door.position.z - door.open.z, door.open.x - door.position.x) * 180.0 / kPi;
    // Sliding toward +x is travel 0 and gives 90, toward -z is travel 90 and gives 180, and toward
    // -x is travel 180 and stays 180. The small tolerance absorbs rounding in the arctangent.
    const float angle = std::fabs(travel - 180.0) < 1e-3 ? 180.0f : float(travel + 90.0);
    // Keeps the height of `position`, so a door hidden below the floor stays hidden when opened.
    return MakeBox(door.open.x, door.position.y, door.open.z, door.sizeX, door.sizeY, door.sizeZ, angle);
}

GroundBox ForceFieldBox(const LevelLayout& layout)
{
    const ForceFieldLayout& f = layout.forceField;
    return MakeBox(f.centre.x, f.centre.y, f.centre.z, f.sizeX, f.sizeY, f.sizeZ, f.rotation);
}

GroundBox ExitBox(const LevelLayout& layout)
{
    const float s = layout.exitSize;
    // The box stands one unit above the ground: a size of 100 spans heights 1 to 101.
    return MakeBox(layout.exitX, s / 2 + 1, layout.exitZ, s, s, s, 0);
}

LevelScene BuildLevelScene(int level, const std::vector<LevelRecord>& records)
{
    LevelScene scene;
    scene.level = level;
    scene.layout = FindLevelLayout(level);
    // The returned scene has a null layout and one problem, so it must not go to code that reads
    // the layout.
    if (!scene.layout) {
        scene.problems.push_back("there is no level " + std::to_string(level));
        return scene;
    }
    for (size_t i = 0; i < records.size(); i++) {
        const int line = static_cast<int>(i + 1);
        // The game leaves such a record out as well.
        const std::string problem = RecordProblem(records[i]);
        // The check comes first so that no refused record reaches a builder. Level 3 has its own
        // builder because codes 2 and 3 mean trigger boxes there.
        if (!problem.empty()) scene.problems.push_back("record " + std::to_string(line) + " " + problem);
        else if (level == 3) BuildBonusRecord(scene, records[i], line);
        else BuildNormalRecord(scene, records[i], line);
    }
    AddFixedThings(scene);
    return scene;
}

LevelScene BuildLevelScene(const StandaloneLevel& level)
{
    LevelScene scene;
    scene.level = CUSTOM_LEVEL;
    scene.layout = &level.layout;
    for (size_t i = 0; i < level.records.size(); i++) {
        const int line = static_cast<int>(i + 1);
        const LevelRecord& r = level.records[i];
        // Layout records have their own check. A usable one builds nothing here, as its content is
        // already in `level.layout`.
        const std::string problem = IsLayoutRecord(r) ? LayoutRecordProblem(r) : RecordProblem(r);
        if (!problem.empty()) scene.problems.push_back("record " + std::to_string(line) + " " + problem);
        else if (!IsLayoutRecord(r)) BuildNormalRecord(scene, r, line);
    }
    AddFixedThings(scene);
    NameRecordsOfKeysAndShotgun(scene, level.records);
    return scene;
}

bool DoorInLevel(const LevelLayout& layout, int door)
{
    // An exact comparison: only a door put at kHiddenY itself counts as absent.
    return layout.doors[door].position.y != kHiddenY;
}

size_t DoorsInLevel(const LevelLayout& layout)
{
    size_t count = 0;
    for (int d = 0; d < DOOR_COUNT; d++) count += DoorInLevel(layout, d);
    return count;
}

bool ForceFieldInLevel(const LevelLayout& layout)
{
    return layout.forceField.centre.y != kHiddenY;
}

const char* DoorName(int door)
{
    // The order must match DoorIndex.
    const char* names[DOOR_COUNT] = {"blue", "yellow", "red"};
    return door >= 0 && door < DOOR_COUNT ? names[door] : "unknown";
}

float ThingRadius(ThingKind kind)
{
    switch (kind) {
    case THING_IMP: return 50;
    case THING_SAW: return kSawBladeRadius;
    case THING_KEY: return 30;
    case THING_SHOTGUN: return 50;
    case THING_TWITCHER: return 40;
    // Also covers ammunition, shells, medikits and heads on poles.
    default: return 40;
    }
}

const char* ThingName(ThingKind kind)
{
    switch (kind) {
    case THING_IMP: return "imp";
    case THING_BULLETS: return "pistol ammunition";
    case THING_SHELLS: return "shell box";
    case THING_MEDIKIT: return "medikit";
    case THING_SAW: return "saw blade";
    case THING_HEADPOLE: return "head on a pole";
    case THING_TWITCHER: return "twitcher";
    case THING_KEY: return "key";
    case THING_SHOTGUN: return "shotgun";
    }
    // Reached only by a value outside the enum; with no default case, a compiler can warn about a
    // kind left out above.
    return "thing";
}
