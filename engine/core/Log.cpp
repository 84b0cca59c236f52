#include "Log.h"
#include <cerrno>
#include <cstdio>
#include <cstring>

void LogText(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
}

void LogLine(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string FailureReason(const std::string& reason)
{
    return ": " + reason;
}

std::string OpenFailureReason(int error)
{
    const std::string system = std::string(" (") + std::strerror(error) + ")";
    if (error == ENOENT) return "no such file" + system;
    if (error == EISDIR) return "a folder, not a file" + system;
    return "cannot be opened" + system;
}
