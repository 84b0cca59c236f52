// Any bytes given to the font's BMP reader; a picture it accepts must keep the picture readers'
// promises, and a refusal must say why.
#include "PictureChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string problem;
    const std::optional<RgbaImage> image = ReadFontBMP(ByteSpan{data, size}, &problem);
    if (image) CheckPicture(*image, size);
    else if (problem.empty()) std::abort();
    return 0;
}
