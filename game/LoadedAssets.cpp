#include "LoadedAssets.h"
#include "ModelMd2.h"

const CTexture& CLoadedAssets::Picture(const std::string& name)
{
    const auto found = pictures.find(name);
    if (found != pictures.end()) return found->second;
    CTexture& picture = pictures[name];
    picture.Load(PicturePath(name), 1);
    return picture;
}

void CLoadedAssets::KeepModel(const CModel& model)
{
    if (const auto* animated = dynamic_cast<const CModelMd2*>(&model))
        models.push_back(std::make_unique<CModelMd2>(*animated));
    else
        models.push_back(std::make_unique<CModel>(model));
}

void CLoadedAssets::CopyModel(size_t index, CModel& model) const
{
    const CModel& kept = *models.at(index);
    if (auto* animated = dynamic_cast<CModelMd2*>(&model))
        *animated = dynamic_cast<const CModelMd2&>(kept);
    else
        model = kept;
}
