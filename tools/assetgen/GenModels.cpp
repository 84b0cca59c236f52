#include "AssetGen.h"

bool GenerateModels(const std::string&) { return true; }
