#include "RunSetup.h"
#include "Log.h"
#include "PlayerFiles.h"
#include <filesystem>

std::string InStartFolder(const std::string& name, const std::string& startDir)
{
    return (std::filesystem::path(startDir) / name).string();
}

int ScaleThatFits(int wanted, int width, int height, const ScreenArea& free)
{
    const int fitting = FittingScale(wanted, width, height, free);
    const std::string line = WindowFitLine(wanted, fitting, width, height, free);
    if (!line.empty()) LogLine(line);
    return fitting;
}

std::vector<std::string> LevelFolders()
{
    std::vector<std::string> folders;
    const std::string data = DataFolder();
    if (!data.empty()) folders.push_back(data + "/levels");
    folders.push_back("levels");
    return folders;
}
