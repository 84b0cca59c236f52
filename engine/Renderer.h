// The OpenGL state the engine sets up on the game's behalf: one-time settings, the 2D overlay
// projection, the 3D perspective with its fixed base view, and the saved model-view matrix
// that the picking operations use.
#pragma once
#include "Color.h"
#include "PictureFrame.h"
#include "Vector.h"
#include <cstdint>

class CRenderer
{
public:
    uint16_t height;
    uint16_t width;
    float fieldOfView;
    float nearPlane;
    float farPlane;
    float eyeX, eyeY, eyeZ;
    float centerX, centerY, centerZ;
    bool showBoxes;
    float modelView[16];
    CColor clearColor;

    CRenderer();

    // Also makes the whole window the viewport.
    void SetSize(uint16_t width, uint16_t height);
    // Where in the window the picture of `width` x `height` is drawn (scaled to that rectangle).
    void SetViewport(const PixelRect& shown) { viewport = shown; }
    void InitGL();
    void Setup2D();
    void Setup3D();
    void SaveModelView();

    // The point where the ray through window point (x, y) meets the floor plane y = 0.
    CVector ScreenToFloor(int x, int y);
    // The window position of world point `v` (z = 0).
    CVector WorldToScreen(const CVector& v) const;

    static bool InvertMatrix(const float m[16], float out[16]);
    static void PrintMatrix(const float* m, int n);

    bool ShowBoxes() const { return showBoxes; }
    // Set while the loop draws a frame between two ticks: such a frame only draws, and leaves every
    // box, matrix, picture and status the game reads as the tick left it.
    void SetBetweenTicks(bool between) { betweenTicks = between; }
    bool BetweenTicks() const { return betweenTicks; }

private:
    bool betweenTicks = false;
    PixelRect viewport;
};
