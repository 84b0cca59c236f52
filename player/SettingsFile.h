// The player's settings file: where it is, reading it at start and writing it when a setting
// changes. Every problem is one log line and the game goes on: with the defaults for what could
// not be read, with the settings in memory when they cannot be written.
#pragma once
#include "Settings.h"
#include <string>

// The settings file's name inside the player's config folder.
extern const char* const SETTINGS_FILE_NAME;

// The file of this start: `option` (--config, relative to `startDir`) when given, else
// settings.cfg in the config folder (PlayerFiles.h); empty when there is no such folder.
std::string SettingsPath(const std::string& option, const std::string& startDir);

struct LoadedSettings
{
    Settings settings;
    // False when the file must not be written: there is no place for it, or a file the game
    // could not read stays where it is.
    bool writable = true;
};

// The settings at `path`. A missing file gives the defaults without a word; a refused file is
// kept under a .bad name (KeepBadFile) and gives the defaults.
LoadedSettings LoadSettings(const std::string& path);

// Writes the settings atomically; false after one log line saying why not.
bool SaveSettings(const std::string& path, const Settings& settings);
