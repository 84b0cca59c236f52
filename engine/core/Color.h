// An RGBA colour with float channels in 0..1. A negative alpha is a marker some users read
// as "no colour" (the texture loader: no colour key).
#pragma once
#include <cstdint>

class CColor
{
public:
    float r, g, b, a;

    CColor() { SetRGB(128, 128, 128); }
    CColor(uint8_t r, uint8_t g, uint8_t b) { SetRGB(r, g, b); }
    virtual ~CColor() {}

    void SetRGB(uint8_t r, uint8_t g, uint8_t b);
    void SetRGBA(float r, float g, float b, float a);
    void SetAlpha(float a) { this->a = a; }

    static CColor Black() { return CColor(0, 0, 0); }
    static CColor Blue() { return CColor(0, 0, 255); }
    static CColor Grey() { return CColor(128, 128, 128); }
    static CColor Green() { return CColor(0, 255, 0); }
    static CColor Red() { return CColor(255, 0, 0); }
    static CColor White() { return CColor(255, 255, 255); }
    static CColor Yellow() { return CColor(255, 255, 0); }
    static CColor LightGrey() { return CColor(200, 200, 200); }
};
