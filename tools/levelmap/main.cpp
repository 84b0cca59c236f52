// levelmap LEVEL LEVELFILE PICTURE: draws level 1, 2 or 3 as read from LEVELFILE, top-down, into a
// PNG picture with a legend. levelmap LEVELFILE PICTURE draws a standalone level.
#include "LevelMap.h"
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
int Draw(const LevelScene& scene, const char* picture)
{
    if (!DrawLevelMap(scene).WritePng(picture)) {
        std::fprintf(stderr, "levelmap: cannot write %s\n", picture);
        return 1;
    }
    std::printf("levelmap: drawn to %s\n", picture);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3) {
        const StandaloneLevel level = ReadStandaloneLevel(argv[1]);
        if (!StandaloneRefusal(level).empty()) {
            std::fprintf(stderr, "levelmap: %s %s\n", argv[1], StandaloneRefusal(level).c_str());
            return 2;
        }
        return Draw(BuildLevelScene(level), argv[2]);
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: levelmap LEVEL LEVELFILE PICTURE.png | levelmap STANDALONE_LEVELFILE PICTURE.png\n");
        return 2;
    }
    const int level = std::atoi(argv[1]);
    if (!FindLevelLayout(level)) {
        std::fprintf(stderr, "levelmap: there is no level %s\n", argv[1]);
        return 2;
    }
    return Draw(BuildLevelScene(level, ReadLevelFile(argv[2])), argv[3]);
}
