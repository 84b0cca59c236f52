// The mark over a record's replay: REPLAY, its speed, and the key that changes it, at the top
// right over whatever the replayed game shows.
#pragma once
#include "KeyBindings.h"

class CDemoPlayer;
class CFont;

class CReplayMark
{
public:
    // Set by whoever shows a record's replay in this game: the replay (null: no mark).
    void Watch(const CDemoPlayer* replay) { watched = replay; }
    // Over a picture of `width` x `height`, naming the key `keys` bind to the replay's speed. The
    // font's size and colour come back as they were.
    void Draw(CFont& font, const KeyBindings& keys, int width, int height) const;

private:
    const CDemoPlayer* watched = nullptr;
};
