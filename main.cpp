#include "DemoRun.h"
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--record") == 0) return RunLive(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--playdemo") == 0) return PlayDemo(argv[2], false);
    if (argc == 3 && std::strcmp(argv[1], "--timedemo") == 0) return PlayDemo(argv[2], true);
    return RunLive("");
}
