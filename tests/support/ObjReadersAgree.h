// The OBJ reader with quick numbers against the same reader with sscanf's "%f" for every number.
#pragma once
#include "ObjReader.h"
#include <string>

// Empty when both readings give the same mesh to the bit (status, counts, box, every float), else
// what differs first.
std::string ObjReadersDisagree(const ByteSpan& file);
