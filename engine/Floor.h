// The ground of a level: one large horizontal rectangle, textured (stretched or tiled at the
// picture's pixel size) or plain coloured, with an optional grid of guide lines.
#pragma once
#include "Color.h"
#include "Renderer.h"
#include "Texture.h"
#include <string>

// Guide lines of the grid stand this far apart; at most this many are drawn each way.
constexpr float GRID_STEP = 100;
constexpr int MAX_GRID_LINES = 10000;

// The positions of the grid lines across `extent`: -extent/2, then every GRID_STEP while within extent/2.
int GridLineCount(float extent);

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
    // The texture it loaded is its own: copies would delete the same name twice.
    CFloor(const CFloor&) = delete;
    CFloor& operator=(const CFloor&) = delete;

    // Loads "images/" + filename as one frame without colour key; the colour becomes white.
    // True when the picture loaded.
    bool LoadTexture(const std::string& filename);
    // Shows `picture`, loaded by another object that outlives the floor, as LoadTexture would.
    void ShowTexture(const CTexture& picture);
    void SetSize(float width, float depth);
    void SetPosition(float x, float z);
    void SetTiling(bool on) { tiled = on; }

    // Draws at the floor's own centre; the renderer is not used.
    void Draw(CRenderer* renderer, bool showGrid);
    void Draw(float x, float y, float z, bool showGrid);
    // Whether the floor blends to itself (see OpaqueFill.h): an opaque picture, or no picture (the
    // plain colour is drawn with full alpha).
    bool Opaque() const;

private:
    // The textured or coloured rectangle, without the grid.
    void DrawSurface(float x, float y, float z) const;
    void DrawQuad(float height, float su, float sv, bool textured) const;
    void DrawGrid(float height) const;
};
