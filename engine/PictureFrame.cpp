#include "PictureFrame.h"
#include <algorithm>
#include <cmath>

void CPictureFrame::Fit(int pictureW, int pictureH, int shownW, int shownH)
{
    fitted = true;
    pictureWidth = std::max(1, pictureW);
    pictureHeight = std::max(1, pictureH);
    shownW = std::max(1, shownW);
    shownHeight = std::max(1, shownH);
    const double scale = std::min(static_cast<double>(shownW) / pictureWidth,
                                  static_cast<double>(shownHeight) / pictureHeight);
    shown.width = std::clamp(static_cast<int>(std::lround(pictureWidth * scale)), 1, shownW);
    shown.height = std::clamp(static_cast<int>(std::lround(pictureHeight * scale)), 1, shownHeight);
    shown.x = (shownW - shown.width) / 2;
    shown.y = (shownHeight - shown.height) / 2;
}

PixelRect CPictureFrame::ToShown(const PixelRect& inPicture) const
{
    if (!fitted) return inPicture;
    // Both edges are mapped, so that neighbouring parts meet without a gap.
    const auto x = [&](int px) { return shown.x + static_cast<int>(std::lround(static_cast<double>(px) * shown.width / pictureWidth)); };
    const auto y = [&](int py) { return shown.y + static_cast<int>(std::lround(static_cast<double>(py) * shown.height / pictureHeight)); };
    PixelRect r;
    r.x = x(inPicture.x);
    r.y = y(inPicture.y);
    r.width = x(inPicture.x + inPicture.width) - r.x;
    r.height = y(inPicture.y + inPicture.height) - r.y;
    return r;
}

void CPictureFrame::ToPicture(int& x, int& y) const
{
    if (!fitted) return;
    // The window's rows count from the top, the frame's from the bottom.
    const int top = shownHeight - (shown.y + shown.height);
    const auto map = [](int point, int start, int shownSize, int pictureSize) {
        const int p = static_cast<int>(std::floor((point - start + 0.5) * pictureSize / shownSize));
        return std::clamp(p, 0, pictureSize - 1);
    };
    x = map(x, shown.x, shown.width, pictureWidth);
    y = map(y, top, shown.height, pictureHeight);
}

void CPictureFrame::ToPictureMotion(int& dx, int& dy) const
{
    if (!fitted) return;
    dx = static_cast<int>(std::lround(static_cast<double>(dx) * pictureWidth / shown.width));
    dy = static_cast<int>(std::lround(static_cast<double>(dy) * pictureHeight / shown.height));
}
