// The engine's console log: plain text on standard output, flushed at every line end
// so that a loader's "loading.. name" and its "..ok" appear together even when the program dies.
#pragma once
#include <string>

// Writes `text` without a line end (a loader's opening half-line).
void LogText(const std::string& text);
// Writes `text` and a line end, then flushes.
void LogLine(const std::string& text = std::string());

// What a loader adds after its failure words ("fail", "..ERROR", "..failed", ...): ": " and the
// reason. Every loader words its reasons through this, so the log speaks with one voice.
std::string FailureReason(const std::string& reason);
// The reason a file could not be opened, from the system's error number: a few words of our own
// and the system's text in parentheses, e.g. "no such file (No such file or directory)".
std::string OpenFailureReason(int error);
