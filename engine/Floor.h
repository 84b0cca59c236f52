// The ground of a level: one large horizontal rectangle, textured (stretched or tiled at the
// picture's pixel size) or plain coloured, with an optional grid of guide lines.
#pragma once
#include "Color.h"
#include "Renderer.h"
#include "Texture.h"
#include <string>

class CFloor
{
public:
    float width;
    float depth;
    float x, y, z;
    CTexture texture;
    CColor color;
    bool tiled;

    CFloor();

    // Loads "images/" + filename as one frame without colour key; the colour becomes white.
    void LoadTexture(const std::string& filename);
    void SetSize(float width, float depth);
    void SetPosition(float x, float z);
    void SetTiling(bool on) { tiled = on; }

    // Draws at the floor's own centre; the renderer is not used.
    void Draw(CRenderer* renderer, bool showGrid);
    void Draw(float x, float y, float z, bool showGrid);

private:
    void DrawQuad(float su, float sv, bool textured) const;
    void DrawGrid() const;
};
