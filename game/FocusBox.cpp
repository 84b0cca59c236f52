#include "FocusBox.h"
#include "Sprite.h"

FocusBox SpriteBox(const CSprite& sprite)
{
    return {sprite.GetX(), sprite.GetY(), sprite.GetWidth(), sprite.GetHeight()};
}
