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

namespace
{
RgbImage ReadFrameAt(int x, int y, int width, int height)
{
    RgbImage frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(static_cast<size_t>(width) * height * 3);
    // Rows of 3-byte pixels need not end on a 4-byte boundary; the drawing's own pack settings stay.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, frame.pixels.data());
    glPopClientAttrib();
    FlipRows(frame.pixels, static_cast<size_t>(width) * 3);
    return frame;
}
} // namespace

RgbImage ReadFrame(int width, int height)
{
    return ReadFrameAt(0, 0, width, height);
}

RgbImage Resized(const RgbImage& image, int width, int height)
{
    if (image.width == width && image.height == height) return image;
    RgbImage resized;
    resized.width = width;
    resized.height = height;
    resized.pixels.resize(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; y++) {
        const int fromY = std::min(image.height - 1, static_cast<int>((y + 0.5) * image.height / height));
        for (int x = 0; x < width; x++) {
            const int fromX = std::min(image.width - 1, static_cast<int>((x + 0.5) * image.width / width));
            const size_t from = (static_cast<size_t>(fromY) * image.width + fromX) * 3;
            std::copy_n(image.pixels.begin() + from, 3, resized.pixels.begin() + (static_cast<size_t>(y) * width + x) * 3);
        }
    }
    return resized;
}

RgbImage ReadPicture(const PixelRect& shown, int width, int height)
{
    RgbImage frame = ReadFrameAt(shown.x, shown.y, shown.width, shown.height);
    return Resized(frame, width, height);
}
