// Writes the game's models and their skins into DATA_DIR/models.
#include "AssetGen.h"
#include "MdlFigures.h"
#include "MdlSkins.h"
#include "MdlWriters.h"
#include <filesystem>

namespace {

// The model stores the skin's pixel size and its bare file name without a folder, so the BMP must
// lie beside the .md2 under the same base name. If the model can't be written, the && skips the
// skin.
bool WriteFigure(const std::string& dir, const std::string& name, const SkinnedFigure& f)
{
    const std::vector<uint8_t> bytes = EncodeMd2(f.figure, f.skin.width, f.skin.height, name + ".bmp");
    return WriteFile(dir + "/" + name + ".md2", bytes.data(), bytes.size()) &&
           WriteBmp(dir + "/" + name + ".bmp", f.skin, false);
}

// Writes the mesh alone. The skin lends only its width and height to the encoder, so the caller
// has to write the picture itself.
bool WriteObj(const std::string& dir, const std::string& name, const Mesh& mesh, const Image& skin)
{
    const std::string text = EncodeObj(mesh, skin.width, skin.height, true);
    return WriteFile(dir + "/" + name + ".obj", text.data(), text.size());
}

// The skin has a name of its own because it can differ from the model's: "sawblade" goes with
// "saw2".
bool WriteProp(const std::string& dir, const std::string& name, const std::string& skinName, const Prop& p)
{
    return WriteObj(dir, name, p.mesh, p.skin) && WriteBmp(dir + "/" + skinName + ".bmp", p.skin, false);
}

} // namespace

bool GenerateModels(const std::string& dataDir)
{
    const std::string dir = dataDir + "/models";
    std::error_code ec;
    // Passing ec makes a failure here not throw. The result of the function rests on the writes
    // below.
    std::filesystem::create_directories(dir, ec);

    // BuildSoldier fills both figures in one call, so both must exist before either is written.
    SkinnedFigure soldier, weapon;
    BuildSoldier(soldier, weapon);
    bool ok = WriteFigure(dir, "ss-soldier", soldier) && WriteFigure(dir, "ss-weapon", weapon);
    // Since ok comes first in each &&, the first failure also skips the builders that follow.
    // Files already written stay on disk.
    ok = ok && WriteFigure(dir, "Imp", BuildImp()) && WriteFigure(dir, "impball", BuildImpBall());
    ok = ok && WriteFigure(dir, "twitcher", BuildTwitcher());

    ok = ok && WriteProp(dir, "shotgun", "shotgun", BuildShotgun());
    ok = ok && WriteProp(dir, "shellbox", "shellbox", BuildShellBox());
    ok = ok && WriteProp(dir, "pistolammo", "pistolammo", BuildPistolAmmo());
    ok = ok && WriteProp(dir, "Medikit", "Medikit", BuildMedikit());
    ok = ok && WriteProp(dir, "sawblade", "saw2", BuildSawBlade());
    ok = ok && WriteProp(dir, "headpole", "headpole", BuildHeadPole());

    const Mesh key = BuildKeyMesh();
    const struct { const char* name; Rgb metal; } keys[] = {
        {"bluekey", {50, 90, 230}}, {"redkey", {220, 40, 30}}, {"yellowkey", {235, 200, 40}}};
    // One mesh serves all three keys, so a single OBJ is written. This skin is used for its size
    // only; the loop below paints the blue one again to write it.
    ok = ok && WriteObj(dir, "bluekey", key, PaintKeySkin(keys[0].metal));
    for (const auto& k : keys) ok = ok && WriteBmp(dir + "/" + k.name + ".bmp", PaintKeySkin(k.metal), false);
    return ok;
}
