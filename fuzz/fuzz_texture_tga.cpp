// Any bytes given to the texture TGA reader, with and without a colour key; what it accepts must
// keep the picture readers' promises.
#include "PictureChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ByteSpan file{data, size};
    const ColorKey magenta{true, 255, 0, 255};
    CheckColorKeyOnlyClearsAlpha(ReadTextureTGA(file, ColorKey{}), ReadTextureTGA(file, magenta), magenta, size);
    return 0;
}
