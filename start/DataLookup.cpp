/*
 * Chooses the folder the game runs in, makes it the working folder and tests the font there.
 * EnterGameData collects the option, the environment, the program's folder and the current one;
 * DataPlaces puts them in order and FindGameData takes the first that has the marker folders. The
 * same list goes to NoDataMessage, so the user reads exactly which places were tried. Changing the
 * working folder affects every relative path used later, so a caller that needs the starting
 * folder must note it beforehand, as main does.
 */
#include "DataLookup.h"
#include "Font.h"
#include "Log.h"
#include "Texture.h"
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const DATA_ENVIRONMENT = "ROZIZOD_DATA";
// The folders of pictures, models and sounds: a damaged install still has them, so that a single
// missing or damaged file is named as such rather than hiding the whole folder.
const char* const MARKER_FOLDERS[] = {"images", "models", "sounds"};

// Tidies the path as text, without looking at the disk: "/opt/game/bin" and "../share/rozizod"
// give "/opt/game/share/rozizod".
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
    // With an empty program folder these paths would become relative and be looked up from the
    // current folder, so they are left out.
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
    for (const char* marker : MARKER_FOLDERS) {
        std::error_code error;
        // With an error code passed in, a folder that is absent or cannot be examined counts as
        // not there instead of throwing.
        if (!fs::is_directory(fs::path(dir) / marker, error)) return false;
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
    // The separator goes before every name but the first: "images/, models/, sounds/".
    for (const char* marker : MARKER_FOLDERS) markers += (markers.empty() ? "" : ", ") + std::string(marker) + "/";
    std::string text = "rozizod: the game's files (" + markers + ") were not found. Looked in:\n";
    for (const DataPlace& place : places) text += "  " + place.dir + " (" + place.origin + ")\n";
    text += std::string("Name the folder that holds them with --data DIR or the ") + DATA_ENVIRONMENT +
            " environment variable.\n";
    return text;
}

std::string ProgramDir()
{
    std::error_code error;
    // On Linux this link names the executable itself, so a start through a symbolic link still
    // finds the data beside the real program.
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::string();
    return exe.parent_path().string();
}

bool EnterGameData(const std::string& dataOption, std::string& error)
{
    const char* environment = std::getenv(DATA_ENVIRONMENT);
    std::error_code cwdError;
    const std::string current = fs::current_path(cwdError).string();
    // An unset variable comes back as null, which must not become a std::string; it is passed as
    // empty, so unset and set to nothing are treated alike.
    const std::vector<DataPlace> places =
        DataPlaces(dataOption, environment ? environment : "", ProgramDir(), cwdError ? "." : current);
    const int found = FindGameData(places);
    std::error_code changeError;
    if (found >= 0) fs::current_path(places[found].dir, changeError);
    // A folder can be found and still refuse to be entered, for instance for lack of permission;
    // that gets the same message as finding none.
    if (found < 0 || changeError) {
        error = NoDataMessage(places);
        return false;
    }
    return true;
}

// Call after EnterGameData, since the font is looked for in the working folder. The font read is
// used only as a yes or no; on failure the reader's reason goes into the message.
bool FontUsable(std::string& error)
{
    const std::string path = PicturePath(DEFAULT_FONT);
    std::string problem;
    if (ReadFontFile(path, problem)) return true;
    error = "rozizod: the font " + path + " is missing or damaged" + FailureReason(problem) + "; reinstall the game";
    return false;
}
