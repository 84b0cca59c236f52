#include "KeyNames.h"
#include <cctype>

namespace
{
// The keys whose names are not made from a letter, a digit or a number.
const KeyNameRow NAMED_KEYS[] = {
    {SDLK_SPACE, "space"},
    {SDLK_RETURN, "return"},
    {SDLK_TAB, "tab"},
    {SDLK_BACKSPACE, "backspace"},
    {SDLK_ESCAPE, "escape"},
    {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},
    {SDLK_LEFT, "left"},
    {SDLK_RIGHT, "right"},
    {SDLK_INSERT, "insert"},
    {SDLK_DELETE, "delete"},
    {SDLK_HOME, "home"},
    {SDLK_END, "end"},
    {SDLK_PAGEUP, "page_up"},
    {SDLK_PAGEDOWN, "page_down"},
    {SDLK_KP_PERIOD, "kp_period"},
    {SDLK_KP_DIVIDE, "kp_divide"},
    {SDLK_KP_MULTIPLY, "kp_multiply"},
    {SDLK_KP_MINUS, "kp_minus"},
    {SDLK_KP_PLUS, "kp_plus"},
    {SDLK_KP_ENTER, "kp_enter"},
    {SDLK_KP_EQUALS, "kp_equals"},
    {SDLK_LSHIFT, "left_shift"},
    {SDLK_RSHIFT, "right_shift"},
    {SDLK_LCTRL, "left_ctrl"},
    {SDLK_RCTRL, "right_ctrl"},
    {SDLK_LALT, "left_alt"},
    {SDLK_RALT, "right_alt"},
    {SDLK_COMMA, "comma"},
    {SDLK_MINUS, "minus"},
    {SDLK_PERIOD, "period"},
    {SDLK_SLASH, "slash"},
    {SDLK_SEMICOLON, "semicolon"},
    {SDLK_EQUALS, "equals"},
    {SDLK_LEFTBRACKET, "left_bracket"},
    {SDLK_RIGHTBRACKET, "right_bracket"},
    {SDLK_BACKSLASH, "backslash"},
    {SDLK_BACKQUOTE, "backquote"},
    {SDLK_QUOTE, "quote"},
};
const int FUNCTION_KEYS = 15;
const int KEYPAD_DIGITS = 10;

std::vector<KeyNameRow> MakeTable()
{
    std::vector<KeyNameRow> table;
    // SDL's codes of the letters and digits are their ASCII codes.
    for (char c = 'a'; c <= 'z'; c++) table.push_back({static_cast<SDLKey>(c), std::string(1, c)});
    for (char c = '0'; c <= '9'; c++) table.push_back({static_cast<SDLKey>(c), std::string(1, c)});
    for (int i = 0; i < FUNCTION_KEYS; i++)
        table.push_back({static_cast<SDLKey>(SDLK_F1 + i), "f" + std::to_string(i + 1)});
    for (int i = 0; i < KEYPAD_DIGITS; i++)
        table.push_back({static_cast<SDLKey>(SDLK_KP0 + i), "kp_" + std::to_string(i)});
    table.insert(table.end(), std::begin(NAMED_KEYS), std::end(NAMED_KEYS));
    return table;
}

std::string Lowered(const std::string& text)
{
    std::string lowered = text;
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}
} // namespace

const std::vector<KeyNameRow>& KeyNameTable()
{
    // Made once and never changed.
    static const std::vector<KeyNameRow> table = MakeTable();
    return table;
}

std::optional<SDLKey> KeyByName(const std::string& name)
{
    const std::string lowered = Lowered(name);
    for (const KeyNameRow& row : KeyNameTable())
        if (row.name == lowered) return row.key;
    return std::nullopt;
}

std::string KeyName(SDLKey key)
{
    for (const KeyNameRow& row : KeyNameTable())
        if (row.key == key) return row.name;
    return std::string();
}
