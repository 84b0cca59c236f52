#include "KeyTexts.h"
#include <cctype>

std::string KeyLabel(SDLKey key)
{
    std::string label = KeyName(key);
    for (char& c : label) c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return label;
}

std::string OpenDoorHint(const KeyBindings& keys)
{
    return "PRESS " + KeyLabel(keys[ACTION_OPEN_DOOR]) + " TO OPEN";
}

std::string RestartHint(const KeyBindings& keys)
{
    return "PRESS " + KeyLabel(keys[ACTION_MENU]) + " TO RESTART";
}
