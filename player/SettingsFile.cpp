#include "SettingsFile.h"
#include "ImageReaders.h"
#include "Log.h"
#include "PlayerFiles.h"
#include <filesystem>
#include <system_error>

const char* const SETTINGS_FILE_NAME = "settings.cfg";

namespace {

const char* const WHAT = "settings";

void Say(const std::string& path, const std::string& text)
{
    LogLine(std::string(WHAT) + " " + path + ": " + text);
}

}  // namespace

std::string SettingsPath(const std::string& option, const std::string& startDir)
{
    if (!option.empty()) return (std::filesystem::path(startDir) / option).string();
    const std::string folder = ConfigFolder();
    return folder.empty() ? folder : folder + "/" + SETTINGS_FILE_NAME;
}

LoadedSettings LoadSettings(const std::string& path)
{
    LoadedSettings loaded;
    if (path.empty()) {
        LogLine(std::string(WHAT) + ": neither XDG_CONFIG_HOME nor HOME names a folder; the settings are not kept");
        loaded.writable = false;
        return loaded;
    }
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return loaded;
    std::vector<uint8_t> bytes;
    const FileRead read = ReadWholeFile(path, bytes, SETTINGS_MAX_BYTES);
    if (read == FileRead::CannotOpen) {
        Say(path, "cannot read the file; playing with the default settings, and the file stays as it is");
        loaded.writable = false;
        return loaded;
    }
    SettingsReadResult result;
    if (read == FileRead::TooLarge)
        result.refusal = TooLargeRefusal();
    else
        result = ReadSettings(bytes.data(), bytes.size());
    if (!result.refusal.empty()) {
        loaded.writable = KeepBadFile(path, WHAT, result.refusal + ", so the default settings are used");
        return loaded;
    }
    for (const std::string& problem : result.problems) Say(path, problem);
    loaded.settings = std::move(result.settings);
    return loaded;
}

bool SaveSettings(const std::string& path, const Settings& settings)
{
    const std::string problem = WriteFileAtomically(path, SettingsText(settings));
    if (problem.empty()) return true;
    Say(path, "cannot save the settings: " + problem + "; the game goes on with them in memory");
    return false;
}
