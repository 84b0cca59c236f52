// Any bytes given to the texture BMP reader, with and without a colour key.
#include "ImageReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ByteSpan file{data, size};
    ReadTextureBMP(file, ColorKey{});
    ReadTextureBMP(file, ColorKey{true, 255, 0, 255});
    return 0;
}
