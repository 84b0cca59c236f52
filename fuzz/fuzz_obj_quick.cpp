// Any bytes given to the OBJ reader twice, with quick numbers and with sscanf's "%f" for every
// number: the two meshes must agree to the bit.
#include "ObjReadersAgree.h"
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string difference = ObjReadersDisagree(ByteSpan{data, size});
    if (!difference.empty()) {
        std::fprintf(stderr, "the readings differ in: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
