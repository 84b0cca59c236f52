// Any bytes given to the texture TGA reader, with and without a colour key.
#include "ImageReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ByteSpan file{data, size};
    ReadTextureTGA(file, ColorKey{});
    ReadTextureTGA(file, ColorKey{true, 255, 0, 255});
    return 0;
}
