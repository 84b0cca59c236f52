// The asset generator: every picture, model and sound the game reads is made here,
// deterministically (same bytes on every run).
#pragma once
#include <string>

// Each writes its files below `dataDir` (creating the folders) and returns false on an I/O error.
bool GenerateImages(const std::string& dataDir);
bool GenerateSounds(const std::string& dataDir);
bool GenerateModels(const std::string& dataDir);
// The desktop icon as PNG, in the hicolor theme's layout: ICON_DIR/SIZExSIZE/apps/rozizod.png.
bool GenerateIcons(const std::string& iconDir);
