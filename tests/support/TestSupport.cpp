#include "TestSupport.h"
#include <sstream>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::string tmpl = (fs::temp_directory_path() / "rozizod-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
    path = tmpl;
}

TempDir::~TempDir()
{
    std::error_code ec;
    fs::remove_all(path, ec);
}

std::string TempDir::Write(const std::string& name, const std::vector<uint8_t>& bytes) const
{
    const fs::path full = fs::path(path) / name;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return full.string();
}

std::string TempDir::Write(const std::string& name, const std::string& text) const
{
    return Write(name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : name(name)
{
    const char* old = std::getenv(name);
    wasSet = old != nullptr;
    if (old) previous = old;
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (wasSet)
        setenv(name.c_str(), previous.c_str(), 1);
    else
        unsetenv(name.c_str());
}

ScopedWorkingDir::ScopedWorkingDir(const std::string& dir) : previous(fs::current_path().string())
{
    fs::current_path(dir);
}

ScopedWorkingDir::~ScopedWorkingDir()
{
    fs::current_path(previous);
}

StdoutCapture::StdoutCapture() : active(true)
{
    std::fflush(stdout);
    testing::internal::CaptureStdout();
}

StdoutCapture::~StdoutCapture()
{
    if (active) Take();
}

std::string StdoutCapture::Take()
{
    if (!active) return std::string();
    active = false;
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TmpfsMount::TmpfsMount(const std::string& dir, const std::string& options)
    : path(dir), mounted(geteuid() == 0 && mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0)
{
}

TmpfsMount::~TmpfsMount()
{
    if (mounted) umount2(path.c_str(), MNT_DETACH);
}

bool TmpfsMount::RemountReadOnly()
{
    return mount("tmpfs", path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
