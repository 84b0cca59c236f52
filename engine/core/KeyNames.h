// The names of the keys a player can bind, as a settings file writes them: one table of SDL key
// codes and readable names, used both to read a name and to write one.
#pragma once
#include <SDL.h>
#include <optional>
#include <string>
#include <vector>

struct KeyNameRow
{
    SDLKey key;
    std::string name;
};

// Every key with a name: letters, digits, F1 to F15, space, return, tab, the arrows and the keys
// above them, the keypad, shift, ctrl and alt on either side, and the punctuation keys.
const std::vector<KeyNameRow>& KeyNameTable();

// The key a name stands for, in any mix of upper and lower case; nothing for an unknown name.
std::optional<SDLKey> KeyByName(const std::string& name);
// The name of a key, or an empty text for a key without one.
std::string KeyName(SDLKey key);
