// File names as the game's font shows them: accented letters as their plain letters, any other
// character the font lacks as one '?' each, and a cut text ending in "...".
#include "ScreenText.h"
#include <gtest/gtest.h>

TEST(ScreenText, FontLettersTable)
{
    const struct
    {
        const char* name;
        std::string text;
        const char* letters;
    } cases[] = {
        {"ASCII stays", "room_1 (v2).txt", "room_1 (v2).txt"},
        {"accented Latin letters", "Ünïcödé lëvel.txt", "Unicode level.txt"},
        {"letters of two", "Straße Æsir Œuvre", "Strasse AEsir OEuvre"},
        {"Latin Extended-A", "Łódź Český", "Lodz Cesky"},
        {"letters the font has no match for", "日本.txt", "??.txt"},
        {"a character beyond 16 bits", "😀!", "?!"},
        {"a control byte", "a\tb", "a?b"},
        {"a byte that is not UTF-8", "a\xff" "b", "a?b"},
        {"a character cut short", "ab\xc3", "ab?"},
        {"an overlong form", "\xc0\xaf", "??"},
        {"a surrogate", "\xed\xa0\x80", "??\?"},
        {"a no-break space", "a\u00a0b", "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FontLetters(c.text), c.letters);
    }
}

TEST(ScreenText, FittedTextCutsWithAnEllipsisTable)
{
    const struct
    {
        std::string text;
        size_t chars;
        const char* shown;
    } cases[] = {
        {"TUTORIAL.TXT", 12, "TUTORIAL.TXT"},
        {"TUTORIAL.TXT", 11, "TUTORIAL..."},
        {std::string(200, 'X'), 40, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX..."},
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FittedText(c.text, c.chars), c.shown);
        EXPECT_LE(FittedText(c.text, c.chars).size(), c.chars);
    }
}
