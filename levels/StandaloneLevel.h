// A level file that stands alone: besides walls, imps and pickups it holds the objects the shipped
// levels take from LevelLayout (floor, start, exit, doors, keys, shotgun, force field, saw track,
// music) as records of their own codes, still nine integers each. A shipped level's file holds
// none of them; a standalone level is played by the rules of levels 1 and 2.
#pragma once
#include "LevelFile.h"
#include "LevelLayout.h"
#include <string>
#include <vector>

// The codes of the layout records, after the object codes (1 to 8) of the shipped levels:
//   FLOOR       centreX _ centreZ  width _ depth   _ _
//   START       x _ z              _ _ _           heading _
//   EXIT        x _ z              size _ _        _ _
//   DOOR        x y z (closed)     sizeX sizeY sizeZ _ colour
//   DOOR_OPEN   x y z (open)       _ _ _           _ colour
//   KEY         x y z              _ _ _           _ colour
//   SHOTGUN     x _ z              _ _ _           rotation _
//   FORCE_FIELD x y z              sizeX sizeY sizeZ direction speed
//   SAW_TRACK   minX _ _           length _ _      _ _
//   MUSIC       _ _ _              _ _ _           _ loop
// A colour is 1 blue, 2 yellow, 3 red (the status of the walls the door takes away); a loop counts
// from 1 in kMusicLoops. Fields marked _ are not read.
enum LayoutCode { CODE_FLOOR = 20, CODE_START, CODE_EXIT, CODE_DOOR, CODE_DOOR_OPEN, CODE_KEY, CODE_SHOTGUN,
                  CODE_FORCE_FIELD, CODE_SAW_TRACK, CODE_MUSIC };

struct StandaloneLevel
{
    std::string path;
    std::vector<LevelRecord> records;
    // Built from the layout records; levelFile is null (the records above are the level).
    LevelLayout layout;
    // What play needs that the file lacks ("floor", "start", "exit", "open place of the blue door");
    // the level cannot be played unless it is empty.
    std::vector<std::string> missing;
    // LevelContentHash of the file read (ReadStandaloneLevel), which keys the level's records.
    uint64_t contentHash = 0;
    // Why the file, or the rest of it, was not read (ReadStandaloneLevel): the reader's refusal
    // ("cannot be opened: ...") or where it stopped ("stops at record 14: ..."). A level read in part
    // is not played: the records not read may be walls.
    std::string unread;
    // The layout records left out, each "record N <problem>; it is left out".
    std::vector<std::string> leftOut;
};

// Whether the record is one of the layout codes.
bool IsLayoutRecord(const LevelRecord& record);

// Why a layout record cannot be used, or empty when it can (sizes above zero, a known colour or loop).
std::string LayoutRecordProblem(const LevelRecord& record);

// Builds the layout from `records`: a later record of the same object replaces an earlier one, and
// a record with a problem is left out and named in `leftOut`.
StandaloneLevel BuildStandaloneLevel(const std::string& path, std::vector<LevelRecord> records);

// Reads the file at `path` and builds it. Nothing is logged: `unread` and `leftOut` say what went
// wrong, for whoever plays or checks the level to tell.
StandaloneLevel ReadStandaloneLevel(const std::string& path);
// The same for what was read of a level file named `path` (a file of the player's, or one a demo
// holds).
StandaloneLevel StandaloneLevelOf(const std::string& path, LevelText text);

// Why the level cannot be played: the file's `unread`, else what is missing ("has no start and no
// exit"); empty when it can be.
std::string StandaloneRefusal(const StandaloneLevel& level);
