// A damaged install is named, never played silently: the needed files (models, pictures, the font,
// level files) that failed to load are recorded, the menu names them, and a level that needs one
// of them does not start. Sounds are not needed: a missing one plays as silence.
#include "LevelLayout.h"
#include "Log.h"
#include "MyGame.h"

namespace
{
// The menu names this many files and counts the rest.
const size_t NAMED_FILES = 2;

// "a", "a AND b", "a, b AND 3 MORE".
std::string FileList(const std::vector<std::string>& paths)
{
    std::string text;
    // "AND 1 MORE" would take the room of the name itself.
    const size_t named = paths.size() > NAMED_FILES + 1 ? NAMED_FILES : paths.size();
    for (size_t i = 0; i < named; i++) {
        if (i > 0) text += i + 1 == paths.size() ? " AND " : ", ";
        text += paths[i];
    }
    if (named < paths.size()) text += " AND " + std::to_string(paths.size() - named) + " MORE";
    return text;
}

std::string LevelName(int level)
{
    if (level == CUSTOM_LEVEL) return "THE CUSTOM LEVEL";
    return level == BONUS_LEVEL ? "THE BONUS LEVEL" : "LEVEL " + std::to_string(level);
}
} // namespace

void CMyGame::RecordDamagedFile(const std::string& path, bool everyLevelNeedsIt)
{
    for (const DamagedFile& d : damagedFiles)
        if (d.path == path) return;
    damagedFiles.push_back({path, everyLevelNeedsIt});
}

// A model without its geometry would be invisible yet still in play, so every level needs it; a
// skin that fails leaves the model drawn in outline, which is named but plays.
void CMyGame::LoadModelAsset(CModel& model, const std::string& modelFile, const std::string& textureFile)
{
    if (!model.LoadGeometry(modelFile)) RecordDamagedFile(ModelPath(modelFile), true);
    else if (!model.LoadTexture(textureFile)) RecordDamagedFile(ModelPath(textureFile), false);
}

// Also for the pictures swapped in later (highlighted buttons, faces): the menu names them too.
void CMyGame::LoadPicture(CSprite& sprite, const std::string& picture, int frames)
{
    if (!sprite.Load(picture, frames)) RecordDamagedFile(PicturePath(picture), false);
}

// Level files are read when a level starts; at start-up they are read once only to be judged,
// so that the menu can name a damaged one before it is clicked.
void CMyGame::CheckLevelFiles()
{
    for (int level = 1; const LevelLayout* layout = FindLevelLayout(level); level++) {
        bool damaged = false;
        ReadLevelFile(layout->levelFile, &damaged);
        if (damaged) RecordDamagedFile(layout->levelFile, false);
    }
}

std::vector<std::string> CMyGame::FilesLevelLacks(int level) const
{
    const LevelLayout* layout = FindLevelLayout(level);
    std::vector<std::string> lacking;
    for (const DamagedFile& d : damagedFiles)
        if (d.everyLevelNeedsIt || (layout && d.path == layout->levelFile)) lacking.push_back(d.path);
    return lacking;
}

std::string CMyGame::DamagedFilesNotice() const
{
    if (damagedFiles.empty()) return std::string();
    std::vector<std::string> paths;
    for (const DamagedFile& d : damagedFiles) paths.push_back(d.path);
    return std::string(paths.size() == 1 ? "DAMAGED FILE: " : "DAMAGED FILES: ") + FileList(paths) +
           " - SEE THE LOG";
}

bool CMyGame::RefuseDamagedLevel(int level)
{
    const std::string refusal = LevelRefusal(level);
    if (refusal.empty()) return false;
    LogLine(refusal);
    ShowNotice(refusal);
    return true;
}

std::string CMyGame::LevelRefusal(int level) const
{
    const std::vector<std::string> lacking = FilesLevelLacks(level);
    if (lacking.empty()) return std::string();
    return LevelName(level) + " CANNOT START: " + FileList(lacking) + (lacking.size() == 1 ? " IS" : " ARE") +
           " DAMAGED";
}
