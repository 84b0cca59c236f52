#include "Font.h"
#include "ImageReaders.h"
#include "Log.h"
#include "Texture.h"
#include <GL/gl.h>
#include <cerrno>
#include <cstdio>
#include <vector>

CFont::CFont() : width(0), height(0), id(0), size(32), color(CColor::Red()), ownsId(true)
{
}

CFont::~CFont()
{
    if (ownsId) DeleteTextureName(id);
}

void CFont::Borrow(const CFont& loaded)
{
    if (&loaded == this) return;
    if (ownsId) DeleteTextureName(id);
    id = loaded.id;
    width = loaded.width;
    height = loaded.height;
    ownsId = false;
}

bool CFont::Load()
{
    return Load(DEFAULT_FONT);
}

std::optional<RgbaImage> ReadFontFile(const std::string& path, std::string& problem)
{
    std::vector<uint8_t> bytes;
    switch (ReadWholeFile(path, bytes)) {
    case FileRead::CannotOpen: problem = OpenFailureReason(errno); return std::nullopt;
    case FileRead::TooLarge: problem = "the file is too large for a picture"; return std::nullopt;
    case FileRead::Ok: break;
    }
    return ReadFontBMP(ByteSpan{bytes.data(), bytes.size()}, &problem);
}

bool CFont::Load(const std::string& filename)
{
    const std::string path = PicturePath(filename);
    LogText("loading " + path);
    std::string problem;
    const std::optional<RgbaImage> image = ReadFontFile(path, problem);
    if (!image) {
        LogLine(" ..failed" + FailureReason(problem));
        LogLine("Font must be a 24-bit or 32-bit bitmap file");
        return false;
    }
    LogLine("..ok");
    width = image->width;
    height = image->height;
    if (ownsId) DeleteTextureName(id);
    ownsId = true;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void CFont::SetColor(const CColor& c)
{
    color = c;
}

int CFont::DrawChar(int x, int y, char ch)
{
    const int code = static_cast<signed char>(ch);
    if (code < 0) return x;
    const int row = code / 16, col = code % 16;
    const int r = 15 - row;
    // The glyph rectangle: the cell shrunk by 0.15 of a cell left and right, 0.1 below and above.
    const float s0 = col * 0.0625f + 0.009375f, s1 = (col + 1) * 0.0625f - 0.009375f;
    const float t0 = r * 0.0625f + 0.00625f, t1 = (r + 1) * 0.0625f - 0.00625f;
    const float w = 0.7f * size, h = 0.8f * size;
    glBindTexture(GL_TEXTURE_2D, id);
    glColor4f(color.r, color.g, color.b, color.a);
    glPushMatrix();
    glTranslatef(float(x), float(y), 0);
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2f(0, 0);
    glTexCoord2f(s1, t0);
    glVertex2f(w, 0);
    glTexCoord2f(s1, t1);
    glVertex2f(w, h);
    glTexCoord2f(s0, t1);
    glVertex2f(0, h);
    glEnd();
    glPopMatrix();
    glBindTexture(GL_TEXTURE_2D, 0);
    return int(x + 0.5 * size);
}

void CFont::DrawText(int x, int y, const std::string& text)
{
    for (char ch : text) x = DrawChar(x, y, ch);
}

void CFont::DrawNumber(int x, int y, int n)
{
    if (n > 1000000 || n < -1000000) return;
    char text[9];
    std::snprintf(text, sizeof text, "%d", n);
    DrawText(x, y, text);
}
