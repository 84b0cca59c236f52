// Screenshots: the frame the screenshot key read back, saved as a PNG in the player's screenshot
// folder (PlayerFiles.h) under the local time, never over an earlier one.
#pragma once
#include "FrameGrab.h"
#include <string>

// The `n`th name for screenshots taken in the second `stamp`: "rozizod-STAMP.png" for the first,
// then "rozizod-STAMP-2.png", "-3"...
std::string ScreenshotName(const std::string& stamp, int n);
// The first of those names that nothing in `folder` has yet, as a path.
std::string FreeScreenshotPath(const std::string& folder, const std::string& stamp);
// The picture as the bytes of a PNG file; empty when it cannot be encoded.
std::string EncodePng(const RgbImage& image);
// Saves `image` in ScreenshotFolder() and logs one line saying where, or why not. Returns the
// notice for the player: "screenshot saved" or "screenshot failed: REASON".
std::string SaveScreenshot(const RgbImage& image);
