#include "Color.h"

void CColor::SetRGB(uint8_t r, uint8_t g, uint8_t b)
{
    this->r = r / 255.0f;
    this->g = g / 255.0f;
    this->b = b / 255.0f;
    this->a = 1;
}

void CColor::SetRGBA(float r, float g, float b, float a)
{
    this->r = r;
    this->g = g;
    this->b = b;
    this->a = a;
}
