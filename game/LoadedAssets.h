// What start-up loading read, as it was read: the font, the pictures that never change (owned
// here and shown by the sprites and the floor) and a copy of each model template before any level
// moved it. A game started inside the one that loaded them (a record's replay) starts from the
// same assets and reads their files no more.
#pragma once
#include "Font.h"
#include "Model.h"
#include "Texture.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

class CLoadedAssets
{
public:
    CFont font;

    CLoadedAssets() = default;
    CLoadedAssets(const CLoadedAssets&) = delete;
    CLoadedAssets& operator=(const CLoadedAssets&) = delete;

    // The picture `name` from the pictures folder, read the first time it is asked for (its
    // loader's line logged); a texture without a name when that read failed.
    const CTexture& Picture(const std::string& name);
    // Keeps a copy of `model` as it is now, after those kept before. The copies share the
    // model's texture: the game that loaded it outlives every game that uses them.
    void KeepModel(const CModel& model);
    // Makes `model` (of the class of the one kept) the copy kept `index`th.
    void CopyModel(size_t index, CModel& model) const;

private:
    std::map<std::string, CTexture> pictures;
    std::vector<std::unique_ptr<CModel>> models;
};
