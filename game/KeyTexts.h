// The texts that name a key: each names the key the player bound to its action, and with the
// default keys reads as the game always has ("PRESS E TO OPEN").
#pragma once
#include "KeyBindings.h"
#include <string>

// A key as the screens write it: its name in capitals, words apart ("F2", "LEFT ALT").
std::string KeyLabel(SDLKey key);
// The door hint when the player holds the door's key.
std::string OpenDoorHint(const KeyBindings& keys);
// The line under "GAME OVER".
std::string RestartHint(const KeyBindings& keys);
