#include "AssetGen.h"

bool GenerateSounds(const std::string&) { return true; }
