// The engine's console log: plain text on standard output, flushed at every line end
// so that a loader's "loading.. name" and its "..ok" appear together even when the program dies.
#pragma once
#include <string>

// Writes `text` without a line end (a loader's opening half-line).
void LogText(const std::string& text);
// Writes `text` and a line end, then flushes.
void LogLine(const std::string& text = std::string());
