#include "DataLookup.h"
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const DATA_ENVIRONMENT = "ROZIZOD_DATA";
// The font and the first level: read by every start, so a folder without them cannot be the one.
const char* const MARKER_FILES[] = {"images/font.bmp", "level1.txt"};

std::string Joined(const std::string& dir, const std::string& relative)
{
    return (fs::path(dir) / relative).lexically_normal().string();
}

}  // namespace

std::vector<DataPlace> DataPlaces(const std::string& dataOption, const std::string& environment,
                                  const std::string& programDir, const std::string& currentDir)
{
    if (!dataOption.empty()) return {{dataOption, "--data"}};
    if (!environment.empty()) return {{environment, std::string(DATA_ENVIRONMENT)}};
    std::vector<DataPlace> places;
    if (!programDir.empty()) {
        places.push_back({Joined(programDir, "data"), "beside the program"});
        places.push_back({Joined(programDir, "../share/rozizod"), "installed"});
        places.push_back({Joined(programDir, "../share/games/rozizod"), "installed as a Debian game"});
    }
    places.push_back({currentDir, "current folder"});
    return places;
}

bool HoldsGameData(const std::string& dir)
{
    for (const char* marker : MARKER_FILES) {
        std::error_code error;
        if (!fs::is_regular_file(fs::path(dir) / marker, error)) return false;
    }
    return true;
}

int FindGameData(const std::vector<DataPlace>& places)
{
    for (size_t i = 0; i < places.size(); ++i)
        if (HoldsGameData(places[i].dir)) return static_cast<int>(i);
    return -1;
}

std::string NoDataMessage(const std::vector<DataPlace>& places)
{
    std::string markers;
    for (const char* marker : MARKER_FILES) markers += (markers.empty() ? "" : ", ") + std::string(marker);
    std::string text = "rozizod: the game's files (" + markers + ") were not found. Looked in:\n";
    for (const DataPlace& place : places) text += "  " + place.dir + " (" + place.origin + ")\n";
    text += std::string("Name the folder that holds them with --data DIR or the ") + DATA_ENVIRONMENT +
            " environment variable.\n";
    return text;
}

std::string ProgramDir()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::string();
    return exe.parent_path().string();
}

bool EnterGameData(const std::string& dataOption, std::string& error)
{
    const char* environment = std::getenv(DATA_ENVIRONMENT);
    std::error_code cwdError;
    const std::string current = fs::current_path(cwdError).string();
    const std::vector<DataPlace> places =
        DataPlaces(dataOption, environment ? environment : "", ProgramDir(), cwdError ? "." : current);
    const int found = FindGameData(places);
    std::error_code changeError;
    if (found >= 0) fs::current_path(places[found].dir, changeError);
    if (found < 0 || changeError) {
        error = NoDataMessage(places);
        return false;
    }
    return true;
}
