// The program's icon for desktop menus: the soldier's face from the HUD in a sunken well of a riveted
// steel plate with rounded corners. Painted once at the largest size; the smaller sizes are area
// averages of it, so every size shows the same picture.
#include "ImgParts.h"
#include "ImgTheme.h"
#include <algorithm>
#include <cmath>

namespace {

// The colour of `picture` at a point in its own pixel units, bilinear between pixel centres.
Rgba Sample(const Canvas& picture, float x, float y)
{
    const float fx = std::clamp(x - 0.5f, 0.0f, picture.Width() - 1.0f);
    const float fy = std::clamp(y - 0.5f, 0.0f, picture.Height() - 1.0f);
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, picture.Width() - 1), y1 = std::min(y0 + 1, picture.Height() - 1);
    const Rgba top = Mix(picture.Get(x0, y0), picture.Get(x1, y0), fx - x0);
    const Rgba bottom = Mix(picture.Get(x0, y1), picture.Get(x1, y1), fx - x0);
    return Mix(top, bottom, fy - y0);
}

}  // namespace

Canvas AppIcon()
{
    const float size = kAppIconSize;
    Canvas canvas(kAppIconSize, kAppIconSize);
    RaisedPlate(canvas, Rect{0, 0, size, size}, theme::kRust, 17u);
    const Rect well{size * 0.17f, size * 0.1f, size * 0.83f, size * 0.9f};
    SunkenPanel(canvas, well, size * 0.03f);
    const Canvas face = Face(FaceState::Healthy);
    const float scale = std::min((well.Width() - 8) / kFaceWidth, (well.Height() - 8) / kFaceHeight);
    const float left = well.CentreX() - kFaceWidth * scale / 2, top = well.CentreY() - kFaceHeight * scale / 2;
    canvas.Paint([=](float x, float y) { return SdBox(x, y, well.CentreX(), well.CentreY(), kFaceWidth * scale / 2, kFaceHeight * scale / 2); },
                 [&](float x, float y) { return Sample(face, (x - left) / scale, (y - top) / scale); },
                 int(well.x0), int(well.y0), int(well.x1) + 1, int(well.y1) + 1);
    const float corner = size * 0.16f;
    canvas.ClipAlpha([=](float x, float y) { return SdRoundBox(x, y, size / 2, size / 2, size / 2, size / 2, corner); });
    return canvas;
}

Image ReducedImage(const Image& image, int size)
{
    Image out(size, size);
    const float step = float(image.width) / size;
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            // Each source pixel counts with the area it shares with the output pixel; colours are
            // weighted by alpha, so that the transparent corners do not darken the rim.
            float sum[4] = {0, 0, 0, 0};
            float area = 0;
            for (int sy = int(y * step); sy < std::min(image.height, int(std::ceil((y + 1) * step))); sy++)
                for (int sx = int(x * step); sx < std::min(image.width, int(std::ceil((x + 1) * step))); sx++) {
                    const float wx = std::min(sx + 1.0f, (x + 1) * step) - std::max(float(sx), x * step);
                    const float wy = std::min(sy + 1.0f, (y + 1) * step) - std::max(float(sy), y * step);
                    const uint8_t* p = image.At(sx, sy);
                    const float weight = wx * wy, alpha = weight * p[3] / 255.0f;
                    for (int c = 0; c < 3; c++) sum[c] += p[c] * alpha;
                    sum[3] += alpha;
                    area += weight;
                }
            uint8_t* q = out.At(x, y);
            for (int c = 0; c < 3; c++) q[c] = uint8_t(sum[3] > 0 ? std::lround(sum[c] / sum[3]) : 0);
            q[3] = uint8_t(std::lround(255.0f * sum[3] / area));
        }
    return out;
}
