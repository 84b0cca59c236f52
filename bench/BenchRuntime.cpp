/*
 * Builds the world the benchmarks share and keeps its state comparable over a long run. The
 * temporary folders, the application and the game are each made on first use, and later calls get
 * the same objects. BenchGame picks the level set by changing the working folder of the whole
 * process, so the set asked for last is the one in force.
 */
#include "BenchRuntime.h"
#include <GL/gl.h>
#include <sys/resource.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// A fresh folder holding links to the generated assets and the shipped level files.
fs::path MakeRuntimeFolder(const char* tag)
{
    // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds the
    // real folder name.
    std::string pattern = (fs::temp_directory_path() / (std::string("rozizod-bench-") + tag + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    const fs::path folder(pattern);
    const fs::path data(RUNTIME_DATA_DIR);
    // The asset folders are only linked, but the level files are copied: the stress folder can
    // then replace its level1.txt without touching the source data.
    for (const char* sub : {"images", "models", "sounds"}) fs::create_directory_symlink(data / sub, folder / sub);
    for (int level = 1; level <= 3; level++) {
        const std::string name = "level" + std::to_string(level) + ".txt";
        fs::copy_file(data / name, folder / name);
    }
    return folder;
}

// Both members are made before the constructor's body runs, so level1.txt already exists there and
// must be overwritten. The destructor takes error codes because it must not throw; remove_all
// deletes the links, not the assets they point to.
struct Folders
{
    fs::path shipped = MakeRuntimeFolder("shipped");
    fs::path stress = MakeRuntimeFolder("stress");
    Folders() { fs::copy_file(STRESS_LEVEL_FILE, stress / "level1.txt", fs::copy_options::overwrite_existing); }
    ~Folders()
    {
        std::error_code ignored;
        fs::remove_all(shipped, ignored);
        fs::remove_all(stress, ignored);
    }
};

Folders& TheFolders()
{
    static Folders folders;
    return folders;
}
} // namespace

CApplication& BenchApplication()
{
    static CApplication* app = [] {
        auto* a = new CApplication;
        // Must come before OpenWindow, which chooses the SDL subsystems by this flag.
        a->audio = false;
        if (!a->OpenWindow(900, 700, "Rozizod benchmarks")) throw std::runtime_error("no window");
        return a;
    }();
    return *app;
}

CMyGame& BenchGame(LevelSet set)
{
    Folders& folders = TheFolders();
    static CMyGame* game = [&] {
        // Begin loads the assets by relative path, so the folder has to be set first. The pass
        // after it uses up the first-frame work (extra swap, menu), which then falls into no
        // measurement.
        fs::current_path(folders.shipped);
        auto* g = new CMyGame;
        BenchApplication().Begin(g);
        BenchApplication().RunPass();
        return g;
    }();
    fs::current_path(set == LevelSet::Stress ? folders.stress : folders.shipped);
    return *game;
}

void StartBenchLevel(CMyGame& game, int level, int passes)
{
    game.level = level;
    game.StartGame();
    for (int i = 0; i < passes; i++) BenchApplication().RunPass();
    // Waits for the drawing queued by these passes, so that it is not charged to the code measured
    // next.
    glFinish();
}

void KeepPlaying(CMyGame& game, LevelSet set, int level)
{
    if (!game.IsRunning() || game.level != level) StartBenchLevel(game, level, 2);
    game.healthBar.SetHealth(100);
    if (set != LevelSet::Stress) return;
    // Only the missing shots are made: with 150 in flight, i runs from 150 to 199 and the
    // arguments from 270 to 358.2, in steps of 1.8.
    for (size_t i = game.shots.size(); i < STRESS_SHOTS; i++) game.MakeShot(static_cast<float>(i) * 360 / STRESS_SHOTS);
}

std::vector<uint8_t> RuntimeFile(const std::string& name)
{
    std::vector<uint8_t> bytes;
    const std::string path = (fs::path(RUNTIME_DATA_DIR) / name).string();
    if (ReadWholeFile(path, bytes) != FileRead::Ok) throw std::runtime_error("cannot read " + path);
    return bytes;
}

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    // statm counts in pages: 25600 resident pages of 4096 bytes give 100 MB.
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes. The peak never falls, so it includes whatever ran
    // earlier in the process.
    return usage.ru_maxrss / 1024.0;
}
