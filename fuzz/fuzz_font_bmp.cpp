// Any bytes given to the font's BMP reader; a picture it accepts must keep the picture readers'
// promises.
#include "PictureChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<RgbaImage> image = ReadFontBMP(ByteSpan{data, size});
    if (image) CheckPicture(*image, size);
    return 0;
}
