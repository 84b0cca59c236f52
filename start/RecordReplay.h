// The records screen's side outside the game: the view of the player's table with the demos saved
// beside it, and the replay of a record's demo inside the running game's window.
#pragma once
#include "Records.h"
#include "RecordsView.h"
#include <string>

class CApplication;
class CMyGame;

// The figures of `table` as the screen shows them, each best score and fastest time with its demo
// where that file exists in the folder of `recordsPath` (an empty path: none).
RecordsView RecordsViewOf(const RecordsTable& table, const std::string& recordsPath);

// The best score and fastest time of the custom level with `hash` at `difficulty`, each with its
// demo where that file exists in the folder of `recordsPath`.
LevelBest CustomLevelBestOf(const RecordsTable& table, const std::string& recordsPath, uint64_t hash, int difficulty);

// Plays the demo at `path` in `app`'s window from inside a pass of `live`, at the live game's
// volumes, with the player's input read only for the keys that end it (Escape, F2 or `live`'s key
// back to the menu) and the key that plays it at 4x. It shows the run the demo proves, marked
// REPLAY: what came before the run, and its pauses, pass unseen at once. It keeps no records and
// writes no file; a demo that cannot be read, or that goes out of step, is one log line. Closing
// the window during the replay ends `live` too. The replay starts from the assets `live` loaded
// and reads none of their files again.
void ReplayRecord(CApplication& app, CMyGame& live, const std::string& path);
