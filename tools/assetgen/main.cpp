#include "AssetGen.h"
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen DATA_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = GenerateImages(dir) && GenerateSounds(dir) && GenerateModels(dir);
    if (!ok) std::fprintf(stderr, "assetgen: could not write the runtime folder %s\n", argv[1]);
    return ok ? 0 : 1;
}
