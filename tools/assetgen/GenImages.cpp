#include "AssetGen.h"

bool GenerateImages(const std::string&) { return true; }
