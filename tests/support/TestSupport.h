// Helpers shared by the test programs.
#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>

// A fresh folder under the system temp dir, removed with everything in it at destruction.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path; }
    // Full path of `name` inside the folder.
    std::string File(const std::string& name) const { return path + "/" + name; }
    // Writes `bytes` to `name` (creating sub-folders) and returns the full path.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::string path;
};

// Runs the process inside `dir` until destruction (loaders read paths relative to the working folder).
class ScopedWorkingDir
{
public:
    explicit ScopedWorkingDir(const std::string& dir);
    ~ScopedWorkingDir();

private:
    std::string previous;
};

// Sets an environment variable (`value` null: removes it) until destruction, then restores it.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name;
    bool wasSet;
    std::string previous;
};

// The whole file at `path` as bytes in a string; empty when it cannot be read.
std::string FileText(const std::string& path);

// Captures what the code under test writes to standard output.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    // Stops capturing and returns everything written since construction.
    std::string Take();

private:
    bool active;
};

// A tmpfs mounted on a folder of its own until destruction; Mounted() is false when the system
// refused (no root).
class TmpfsMount
{
public:
    TmpfsMount(const std::string& dir, const std::string& options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool Mounted() const { return mounted; }
    bool RemountReadOnly();

private:
    std::string path;
    bool mounted;
};
