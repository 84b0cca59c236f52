// Text from outside the game (file names) as the game's font can show it: the font draws the
// printable ASCII characters only, and a character advances a fixed width, so a text is cut to a
// number of characters.
#pragma once
#include <cstddef>
#include <string>

// `text`, read as UTF-8, in printable ASCII: an accented Latin letter becomes its plain letter
// ("Ü" "U", "ß" "ss"), any other character the font lacks, and each byte that is not UTF-8, '?'.
std::string FontLetters(const std::string& text);

// `text` (ASCII) cut to `chars` characters, its end shown as "..." when it was cut.
std::string FittedText(const std::string& text, size_t chars);
