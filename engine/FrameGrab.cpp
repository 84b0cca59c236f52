#include "FrameGrab.h"
#include <GL/gl.h>
#include <algorithm>

void FlipRows(std::vector<uint8_t>& pixels, size_t rowBytes)
{
    if (rowBytes == 0) return;
    const size_t rows = pixels.size() / rowBytes;
    for (size_t top = 0; top < rows / 2; top++)
        std::swap_ranges(pixels.begin() + top * rowBytes, pixels.begin() + (top + 1) * rowBytes,
                         pixels.begin() + (rows - 1 - top) * rowBytes);
}

RgbImage ReadFrame(int width, int height)
{
    RgbImage frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(static_cast<size_t>(width) * height * 3);
    // Rows of 3-byte pixels need not end on a 4-byte boundary; the drawing's own pack settings stay.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, frame.pixels.data());
    glPopClientAttrib();
    FlipRows(frame.pixels, static_cast<size_t>(width) * 3);
    return frame;
}
