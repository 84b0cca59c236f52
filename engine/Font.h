// Text and integers in the 2D overlay from one font picture holding a 16 x 16 grid of glyph
// cells (character code c in column c mod 16, row c div 16 from the top).
#pragma once
#include "Color.h"
#include "ImageReaders.h"
#include <optional>
#include <string>

// The game's font picture, in the pictures folder.
const char* const DEFAULT_FONT = "font.bmp";

// The pixels of the font picture at `path`, or nothing with the reason in `problem`.
std::optional<RgbaImage> ReadFontFile(const std::string& path, std::string& problem);

class CFont
{
public:
    int width;
    int height;
    unsigned int id;
    int size;
    CColor color;

    CFont();
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // Load(DEFAULT_FONT).
    bool Load();
    // Reads PicturePath(filename).
    bool Load(const std::string& filename);
    // Draws with the picture of `loaded`, which must outlive this font and deletes it.
    void Borrow(const CFont& loaded);
    void SetColor(const CColor& color);
    void SetSize(int n) { size = n; }

    // Draws one character with its cell's bottom-left corner at (x, y); returns the x of the next.
    int DrawChar(int x, int y, char ch);
    void DrawText(int x, int y, const std::string& text);
    // Draws n in decimal; nothing beyond plus or minus one million.
    void DrawNumber(int x, int y, int n);

private:
    // Whether the texture name is this font's own to delete.
    bool ownsId;
};
