// Loads the game's pictures into sprites, naming a picture that fails to load among the damaged
// files that the menu shows. The screens over the menu read their pictures through it.
#pragma once
#include <string>

class CSprite;

class CPictureLoader
{
public:
    virtual void LoadPicture(CSprite& sprite, const std::string& picture, int frames = 1) = 0;

protected:
    ~CPictureLoader() = default;
};
