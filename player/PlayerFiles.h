// The files a player owns (settings and screenshots): where they live, following the XDG base directories,
// and the one way the game writes them, so that a crash or a full disk never leaves half a file.
#pragma once
#include <ctime>
#include <string>

// The folder for a player's files of one kind: `value` (an XDG_*_HOME variable, may be null) when
// it is an absolute path, else `fallback` under `home` when that is one. Empty when neither is.
std::string XdgFolder(const char* value, const char* home, const std::string& fallback);

// $XDG_CONFIG_HOME/rozizod, else ~/.config/rozizod; empty without either.
std::string ConfigFolder();
// $XDG_DATA_HOME/rozizod, else ~/.local/share/rozizod; empty without either.
std::string DataFolder();

// Where screenshots go: `pictures` (XDG_PICTURES_DIR, may be null) + "/rozizod" when it is an
// absolute path naming a folder, else "screenshots" in `dataFolder`; empty when that is empty.
std::string ScreenshotFolderIn(const char* pictures, const std::string& dataFolder);
// $XDG_PICTURES_DIR/rozizod, else DataFolder()/screenshots; empty without either.
std::string ScreenshotFolder();

// A moment as the file names of the player's files carry it: "YYYYMMDD-HHMMSS".
std::string FileStamp(const std::tm& time);

// Replaces the file at `path` with `bytes` so that it holds either its old or its new content
// whatever happens: a temporary file in the same folder is written, flushed to the disk and
// renamed over it, then the folder itself is flushed. Missing folders are made (mode 0700).
// Empty on success; otherwise what went wrong, for the caller's one log line.
std::string WriteFileAtomically(const std::string& path, const std::string& bytes);

// Moves a file the game cannot use out of the way, to `path` + ".bad-YYYYMMDD-HHMMSS" (UTC), so
// that it is never overwritten, and logs one line: "<what> <path>: <reason>; <what became of it>".
// True when the file was moved.
bool KeepBadFile(const std::string& path, const std::string& what, const std::string& reason);
