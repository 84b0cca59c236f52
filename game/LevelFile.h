// The level file reader, shared by the game, the map renderer and the reachability check.
// A level file is plain text: records of nine signed decimal integers separated by white space.
#pragma once
#include <string>
#include <vector>

struct LevelRecord
{
    int code;
    int x, y, z;
    int sizeX, sizeY, sizeZ;
    int angle;
    int extra;
};

// Parses `text` record by record. A record is kept only when all nine numbers were read, so
// trailing blanks add nothing. Reading ends at the first token that is not an integer in int
// range; `problem` then says which record it was in (empty when the whole text was read).
std::vector<LevelRecord> ParseLevelText(const std::string& text, std::string* problem = nullptr);

// Reads the file at `path`. A file that cannot be opened gives no records; that and a bad token
// are logged as one line naming the file. Records before a bad token are returned.
std::vector<LevelRecord> ReadLevelFile(const std::string& path);
