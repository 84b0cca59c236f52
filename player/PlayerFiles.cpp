#include "PlayerFiles.h"
#include "Log.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const GAME_FOLDER = "rozizod";
const mode_t FOLDER_MODE = 0700;

std::string Reason()
{
    return std::strerror(errno);
}

std::string ParentOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes `dir` and every missing folder above it.
std::string MakeFolders(const std::string& dir)
{
    struct stat info;
    if (stat(dir.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? "" : dir + " is not a folder";
    if (dir != ParentOf(dir)) {
        const std::string above = MakeFolders(ParentOf(dir));
        if (!above.empty()) return above;
    }
    if (mkdir(dir.c_str(), FOLDER_MODE) != 0 && errno != EEXIST)
        return "cannot make the folder " + dir + " (" + Reason() + ")";
    return "";
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Flushes the folder's entries, so that a rename inside it survives a power cut.
bool SyncFolder(const std::string& dir)
{
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

std::string UtcStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return FileStamp(utc);
}

}  // namespace

std::string XdgFolder(const char* value, const char* home, const std::string& fallback)
{
    if (value && value[0] == '/') return std::string(value) + "/" + GAME_FOLDER;
    if (home && home[0] == '/') return std::string(home) + "/" + fallback + "/" + GAME_FOLDER;
    return "";
}

std::string ConfigFolder()
{
    return XdgFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), ".config");
}

std::string DataFolder()
{
    return XdgFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), ".local/share");
}

std::string ScreenshotFolderIn(const char* pictures, const std::string& dataFolder)
{
    struct stat info;
    if (pictures && pictures[0] == '/' && stat(pictures, &info) == 0 && S_ISDIR(info.st_mode))
        return std::string(pictures) + "/" + GAME_FOLDER;
    return dataFolder.empty() ? "" : dataFolder + "/screenshots";
}

std::string ScreenshotFolder()
{
    return ScreenshotFolderIn(std::getenv("XDG_PICTURES_DIR"), DataFolder());
}

std::string FileStamp(const std::tm& time)
{
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &time);
    return text;
}

std::string WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    const std::string dir = ParentOf(path);
    const std::string folderProblem = MakeFolders(dir);
    if (!folderProblem.empty()) return folderProblem;
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return "cannot create a file in " + dir + " (" + Reason() + ")";
    std::string problem;
    if (!WriteAll(fd, bytes) || fsync(fd) != 0) problem = "cannot write (" + Reason() + ")";
    if (close(fd) != 0 && problem.empty()) problem = "cannot write (" + Reason() + ")";
    if (problem.empty() && rename(temporary.c_str(), path.c_str()) != 0)
        problem = "cannot replace the file (" + Reason() + ")";
    if (!problem.empty()) {
        unlink(temporary.c_str());
        return problem;
    }
    if (!SyncFolder(dir)) return "cannot flush the folder " + dir + " (" + Reason() + ")";
    return "";
}

bool KeepBadFile(const std::string& path, const std::string& what, const std::string& reason)
{
    const std::string base = path + ".bad-" + UtcStamp();
    std::string kept = base;
    struct stat info;
    for (int n = 2; lstat(kept.c_str(), &info) == 0; n++) kept = base + "-" + std::to_string(n);
    if (rename(path.c_str(), kept.c_str()) != 0) {
        LogLine(what + " " + path + ": " + reason + "; it stays as it is, and nothing will be written over it (" +
                "cannot rename it: " + Reason() + ")");
        return false;
    }
    LogLine(what + " " + path + ": " + reason + "; kept as " + kept);
    return true;
}
