#include "LitPictures.h"

CSprite& CLitPictures::Of(const CSprite& button)
{
    for (auto& [owner, picture] : pictures)
        if (owner == &button) return *picture;
    pictures.emplace_back(&button, std::make_unique<CSprite>());
    return *pictures.back().second;
}

void CLitPictures::Draw(CSprite& button, CRenderer* renderer)
{
    for (auto& [owner, picture] : pictures) {
        if (owner != &button || button.GetStatus() != 1 || picture->texture.GetId() == 0) continue;
        picture->SetPosition(button.GetX(), button.GetY());
        picture->Draw(renderer);
        return;
    }
    button.Draw(renderer);
}
