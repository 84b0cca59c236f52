// Writes the desktop icon in the sizes of the freedesktop hicolor theme below ICON_DIR.
#include "AssetGen.h"
#include "ImgParts.h"

bool GenerateIcons(const std::string& iconDir)
{
    const Image largest = AppIcon().ToImage();
    for (const int size : {48, 128, kAppIconSize}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const Image picture = size == kAppIconSize ? largest : ReducedImage(largest, size);
        if (!WritePng(iconDir + "/" + name + "/apps/rozizod.png", picture)) return false;
    }
    return true;
}
