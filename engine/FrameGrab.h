// Reading back what the window shows, for screenshots. The row flip is a plain function over bytes,
// so that it is tested without a window.
#pragma once
#include "PictureFrame.h"
#include <cstddef>
#include <cstdint>
#include <vector>

// A picture as 3 bytes per pixel in red, green, blue order, the top row first (as picture files
// store it).
struct RgbImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// Reverses the order of the rows of `pixels`, `rowBytes` each, in place: OpenGL hands rows over
// bottom-up.
void FlipRows(std::vector<uint8_t>& pixels, size_t rowBytes);

// The `width` x `height` pixels at the lower left of the colour buffer being read (the back buffer
// of the pass being drawn), the top row first.
RgbImage ReadFrame(int width, int height);

// `image` at `width` x `height`, each pixel the one under its centre (nearest neighbour).
RgbImage Resized(const RgbImage& image, int width, int height);

// The game's picture of `width` x `height` from the part `shown` of the colour buffer, where it is
// drawn scaled, back at its own size.
RgbImage ReadPicture(const PixelRect& shown, int width, int height);
