// What every picture reader promises about a picture it accepts; a broken promise aborts, which
// libFuzzer reports as a finding.
#pragma once
#include "ImageReaders.h"
#include <cstdlib>

// A size within the limits, four bytes for each pixel, and at least three bytes of the file
// behind every pixel.
inline void CheckPicture(const RgbaImage& image, size_t fileSize)
{
    if (image.width < 1 || image.width > MAX_IMAGE_SIDE || image.height < 1 || image.height > MAX_IMAGE_SIDE)
        std::abort();
    const size_t pixels = size_t(image.width) * size_t(image.height);
    if (image.pixels.size() != pixels * 4 || pixels * 3 > fileSize) std::abort();
}

// One file read without a colour key (`plain`) and with `key` (`keyed`): both refuse with the same
// text, which is never empty (every refusal gives the loader's line a verdict), or both accept a valid picture of the same size whose pixels differ at most in the alpha
// of key-coloured pixels, which the key turns from opaque to transparent.
inline void CheckColorKeyOnlyClearsAlpha(const ImageReadResult& plain, const ImageReadResult& keyed,
                                         const ColorKey& key, size_t fileSize)
{
    if (plain.image.has_value() != keyed.image.has_value() || plain.message != keyed.message) std::abort();
    if (!plain.image) {
        if (plain.message.empty()) std::abort();
        return;
    }
    if (!plain.message.empty()) std::abort();
    const RgbaImage& a = *plain.image;
    const RgbaImage& b = *keyed.image;
    CheckPicture(a, fileSize);
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) std::abort();
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        const uint8_t* p = &a.pixels[i];
        const uint8_t* q = &b.pixels[i];
        if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) std::abort();
        const bool keyColoured = p[0] == key.r && p[1] == key.g && p[2] == key.b;
        if (p[3] != q[3] && !(keyColoured && p[3] == 255 && q[3] == 0)) std::abort();
    }
}
