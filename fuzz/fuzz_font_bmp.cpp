// Any bytes given to the font's BMP reader.
#include "ImageReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReadFontBMP(ByteSpan{data, size});
    return 0;
}
