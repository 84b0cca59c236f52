#include "Log.h"
#include <cstdio>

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
