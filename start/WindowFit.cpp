#include "WindowFit.h"
#include <algorithm>

namespace
{
bool Fits(int scale, int pictureWidth, int pictureHeight, const ScreenArea& free)
{
    return pictureWidth * scale <= free.width && pictureHeight * scale <= free.height;
}

std::string Size(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}
} // namespace

int FittingScale(int wanted, int pictureWidth, int pictureHeight, const ScreenArea& free)
{
    wanted = std::max(1, wanted);
    if (free.width <= 0 || free.height <= 0) return wanted;
    for (int scale = wanted; scale > 1; scale--)
        if (Fits(scale, pictureWidth, pictureHeight, free)) return scale;
    return 1;
}

std::string WindowFitLine(int wanted, int fitting, int pictureWidth, int pictureHeight, const ScreenArea& free)
{
    const std::string screen = "the screen (" + Size(free.width, free.height) + " free)";
    if (free.width > 0 && free.height > 0 && !Fits(1, pictureWidth, pictureHeight, free))
        return "window: " + screen + " is smaller than the picture (" + Size(pictureWidth, pictureHeight) +
               "); opening at scale 1";
    if (fitting == wanted) return "";
    return "window: scale " + std::to_string(wanted) + " (" + Size(pictureWidth * wanted, pictureHeight * wanted) +
           ") does not fit " + screen + "; opening at scale " + std::to_string(fitting);
}
