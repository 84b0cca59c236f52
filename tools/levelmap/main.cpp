// levelmap LEVEL LEVELFILE PICTURE: draws level 1, 2 or 3 as read from LEVELFILE, top-down, into a
// PNG picture with a legend.
#include "LevelMap.h"
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: levelmap LEVEL LEVELFILE PICTURE.png\n");
        return 2;
    }
    const int level = std::atoi(argv[1]);
    if (!FindLevelLayout(level)) {
        std::fprintf(stderr, "levelmap: there is no level %s\n", argv[1]);
        return 2;
    }
    const LevelScene scene = BuildLevelScene(level, ReadLevelFile(argv[2]));
    if (!DrawLevelMap(scene).WritePng(argv[3])) {
        std::fprintf(stderr, "levelmap: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("levelmap: level %d drawn to %s\n", level, argv[3]);
    return 0;
}
