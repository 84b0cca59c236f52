#include "StandaloneLevel.h"

namespace
{
const char* const DOOR_NAMES[DOOR_COUNT] = {"blue", "yellow", "red"};
const int FIELD_ALPHA_PERCENT = 50;

// A door the level does not have: out of sight below the floor, where nothing touches it.
constexpr DoorLayout HiddenDoor(int door)
{
    return {75.0f, 300.0f, 75.0f, {0.0f, kHiddenY, 0.0f}, {0.0f, kHiddenY, 0.0f}, {0.0f, kHiddenY, 0.0f},
            kLayoutDoorColors[door]};
}

LayoutPoint PointOf(const LevelRecord& r)
{
    return {float(r.x), float(r.y), float(r.z)};
}

bool SizesAboveZero(const LevelRecord& r)
{
    return r.sizeX > 0 && r.sizeY > 0 && r.sizeZ > 0;
}

// What a level has before its layout records are read: no floor, start, exit, door, key or
// shotgun; no force field; the shipped saw track and the first music loop.
LevelLayout EmptyLayout()
{
    LevelLayout layout{};
    layout.level = CUSTOM_LEVEL;
    layout.levelFile = nullptr;
    layout.musicFile = kMusicLoops[0];
    layout.forceField = {{0.0f, kHiddenY, 0.0f}, 50.0f, 300.0f, 50.0f, 0.0f, 0.0f, 0.0f, 0};
    for (int d = 0; d < DOOR_COUNT; d++) layout.doors[d] = HiddenDoor(d);
    layout.hasKeys = true;
    layout.keySpin = kKeySpin;
    layout.sawTrackMinX = kSawTrackMinX;
    layout.sawTrackMaxX = kSawTrackMaxX;
    return layout;
}

// Which objects the records gave, to name what is missing.
struct Seen
{
    bool floor = false, start = false, exit = false;
    bool door[DOOR_COUNT] = {false, false, false};
    bool open[DOOR_COUNT] = {false, false, false};
};

// The door a door, open-place or key record names: only for those codes, whose colour is checked
// first; other codes may carry any number in that field.
int DoorOf(const LevelRecord& r)
{
    return r.extra - 1;
}

void ApplyRecord(const LevelRecord& r, LevelLayout& layout, Seen& seen)
{
    switch (r.code) {
    case CODE_FLOOR:
        layout.floor = {float(r.sizeX), float(r.sizeZ), float(r.x), float(r.z)};
        seen.floor = true;
        break;
    case CODE_START:
        layout.startX = r.x;
        layout.startZ = r.z;
        layout.startHeading = r.angle;
        seen.start = true;
        break;
    case CODE_EXIT:
        layout.exitX = r.x;
        layout.exitZ = r.z;
        layout.exitSize = r.sizeX;
        seen.exit = true;
        break;
    case CODE_DOOR: {
        const int door = DoorOf(r);
        DoorLayout& d = layout.doors[door];
        d.sizeX = r.sizeX;
        d.sizeY = r.sizeY;
        d.sizeZ = r.sizeZ;
        d.position = d.closed = PointOf(r);
        seen.door[door] = true;
        break;
    }
    case CODE_DOOR_OPEN:
        layout.doors[DoorOf(r)].open = PointOf(r);
        seen.open[DoorOf(r)] = true;
        break;
    case CODE_KEY:
        layout.keys[DoorOf(r)] = {PointOf(r), kKeyStatusOfDoor[DoorOf(r)]};
        break;
    case CODE_SHOTGUN:
        layout.shotgunX = r.x;
        layout.shotgunZ = r.z;
        layout.shotgunRotation = r.angle;
        layout.shotgunStatus = kShotgunStatus;
        break;
    case CODE_FORCE_FIELD:
        layout.forceField = {PointOf(r), float(r.sizeX), float(r.sizeY), float(r.sizeZ), float(r.angle),
                             float(r.angle), float(r.extra), FIELD_ALPHA_PERCENT};
        break;
    case CODE_SAW_TRACK:
        layout.sawTrackMinX = r.x;
        layout.sawTrackMaxX = float(r.x) + float(r.sizeX);
        break;
    case CODE_MUSIC:
        layout.musicFile = kMusicLoops[r.extra - 1];
        break;
    default:
        break;
    }
}

std::vector<std::string> MissingParts(const Seen& seen)
{
    std::vector<std::string> missing;
    if (!seen.floor) missing.push_back("floor");
    if (!seen.start) missing.push_back("start");
    if (!seen.exit) missing.push_back("exit");
    for (int d = 0; d < DOOR_COUNT; d++)
        if (seen.door[d] && !seen.open[d]) missing.push_back("open place of the " + std::string(DOOR_NAMES[d]) + " door");
    return missing;
}
} // namespace

bool IsLayoutRecord(const LevelRecord& r)
{
    return r.code >= CODE_FLOOR && r.code <= CODE_MUSIC;
}

std::string LayoutRecordProblem(const LevelRecord& r)
{
    const bool colourCode = r.code == CODE_DOOR || r.code == CODE_DOOR_OPEN || r.code == CODE_KEY;
    if (colourCode && (r.extra < 1 || r.extra > DOOR_COUNT))
        return "names colour " + std::to_string(r.extra) + ", not 1 (blue), 2 (yellow) or 3 (red)";
    if ((r.code == CODE_DOOR || r.code == CODE_FORCE_FIELD) && !SizesAboveZero(r))
        return "has a size not above zero in every axis";
    if (r.code == CODE_FLOOR && !(r.sizeX > 0 && r.sizeZ > 0)) return "is a floor without width or depth";
    if (r.code == CODE_EXIT && r.sizeX <= 0) return "is an exit of size " + std::to_string(r.sizeX);
    if (r.code == CODE_SAW_TRACK && r.sizeX <= 0) return "is a saw track of length " + std::to_string(r.sizeX);
    if (r.code == CODE_MUSIC && (r.extra < 1 || r.extra > MUSIC_LOOP_COUNT))
        return "names music loop " + std::to_string(r.extra) + ", not 1 to " + std::to_string(MUSIC_LOOP_COUNT);
    return "";
}

StandaloneLevel BuildStandaloneLevel(const std::string& path, std::vector<LevelRecord> records)
{
    StandaloneLevel level;
    level.path = path;
    level.records = std::move(records);
    level.layout = EmptyLayout();
    Seen seen;
    for (size_t i = 0; i < level.records.size(); i++) {
        const LevelRecord& r = level.records[i];
        if (!IsLayoutRecord(r)) continue;
        const std::string problem = LayoutRecordProblem(r);
        if (problem.empty())
            ApplyRecord(r, level.layout, seen);
        else
            level.leftOut.push_back("record " + std::to_string(i + 1) + " " + problem + "; it is left out");
    }
    level.missing = MissingParts(seen);
    return level;
}

StandaloneLevel ReadStandaloneLevel(const std::string& path)
{
    return StandaloneLevelOf(path, ReadLevelFileText(path));
}

StandaloneLevel StandaloneLevelOf(const std::string& path, LevelText text)
{
    StandaloneLevel level = BuildStandaloneLevel(path, std::move(text.records));
    level.contentHash = text.hash;
    level.unread = text.refusal;
    if (!text.stop.empty()) level.unread = "stops at " + text.stop;
    return level;
}

std::string StandaloneRefusal(const StandaloneLevel& level)
{
    if (!level.unread.empty()) return level.unread;
    if (level.missing.empty()) return "";
    std::string list;
    for (size_t i = 0; i < level.missing.size(); i++) {
        if (i > 0) list += i + 1 == level.missing.size() ? " and " : ", ";
        list += "no " + level.missing[i];
    }
    return "has " + list;
}
