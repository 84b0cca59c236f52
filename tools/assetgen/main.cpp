#include "AssetGen.h"
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--icons") == 0) {
        if (GenerateIcons(argv[2])) return 0;
        std::fprintf(stderr, "assetgen: could not write the icons into %s\n", argv[2]);
        return 1;
    }
    // A folder name never starts with "--" here: that is a mistyped or incomplete option.
    if (argc != 2 || std::strncmp(argv[1], "--", 2) == 0) {
        std::fprintf(stderr, "usage: assetgen DATA_DIR\n       assetgen --icons ICON_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = GenerateImages(dir) && GenerateSounds(dir) && GenerateModels(dir);
    if (!ok) std::fprintf(stderr, "assetgen: could not write the runtime folder %s\n", argv[1]);
    return ok ? 0 : 1;
}
