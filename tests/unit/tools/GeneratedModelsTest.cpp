// The generator's models, read back through the engine's own OBJ and MD2 readers: they load
// without an error, cover the frames the game plays, have the world sizes the game expects,
// stand on the floor or sit on their origin, face outward, and come out the same every run.
#include "ImageReaders.h"
#include "Model.h"
#include "ModelMd2.h"
#include "TestSupport.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

struct V3
{
    float x, y, z;
};

V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 CrossV(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float DotV(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The generated runtime folder, made once per test program by running the real generator.
const std::string& DataDir()
{
    static TempDir dir;
    static const int status = std::system((std::string(ASSETGEN_PATH) + " " + dir.Path()).c_str());
    EXPECT_EQ(status, 0);
    return dir.Path();
}

// Loads a model file from the generated folder and returns what its loader printed.
std::string Load(CModel& model, const std::string& file)
{
    ScopedWorkingDir cwd(DataDir());
    StdoutCapture out;
    const bool ok = model.LoadGeometry(file);
    const std::string log = out.Take();
    EXPECT_TRUE(ok) << log;
    return log;
}

V3 Md2Vertex(const CModelMd2& m, int frame, int index)
{
    const float* p = &m.frames[(size_t(frame) * m.frameVertexCount + index) * 3];
    return {p[0], p[1], p[2]};
}

// Box of one key frame in model units.
void FrameBox(const CModelMd2& m, int frame, V3& lo, V3& hi)
{
    lo = {1e30f, 1e30f, 1e30f};
    hi = {-1e30f, -1e30f, -1e30f};
    for (int v = 0; v < m.frameVertexCount; v++) {
        const V3 p = Md2Vertex(m, frame, v);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
}

// Two simple checks that catch a mirrored or inside-out mesh: the share of triangles whose
// normal points away from the model's centre (the vertical centre line for standing figures,
// the centre point for compact props), and the volume enclosed with the triangles' winding,
// which is positive only when they turn counter-clockwise seen from outside.
struct OutwardCount
{
    V3 centre;
    bool line;
    int outward = 0, total = 0;
    double volume = 0;

    // A triangle wound p0, p1, p2, whose lighting uses `normal`.
    void Add(V3 p0, V3 p1, V3 p2, V3 normal)
    {
        const V3 mid = {(p0.x + p1.x + p2.x) / 3, (p0.y + p1.y + p2.y) / 3, (p0.z + p1.z + p2.z) / 3};
        V3 away = Sub(mid, centre);
        if (line) away.y = 0;
        total++;
        if (DotV(normal, away) > 0) outward++;
        volume += DotV(Sub(p0, centre), CrossV(Sub(p1, centre), Sub(p2, centre))) / 6.0;
    }
    float Share() const { return total ? float(outward) / total : 0; }
};

std::vector<uint8_t> Bytes(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadWholeFile(path.string(), bytes), FileRead::Ok) << path;
    return bytes;
}

struct FigureCase
{
    const char* file;
    float scale;
    int lastFrame;       // the highest frame number the game plays
    float minSize, maxSize; // world height, or width across for the fireball
    bool standsOnFloor;  // else centred on its origin height
};

const FigureCase kFigures[] = {
    {"ss-soldier.md2", 2.5f, 20, 130, 150, true},
    {"Imp.md2", 2.2f, 20, 120, 160, true},
    {"impball.md2", 1.0f, 5, 20, 30, false},
    {"twitcher.md2", 3.0f, 3, 150, 220, true},
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.file; }

class GeneratedFigure : public ::testing::TestWithParam<FigureCase>
{
};

TEST_P(GeneratedFigure, LoadsWithTheFramesTheGamePlays)
{
    CModelMd2 model;
    const std::string log = Load(model, GetParam().file);
    EXPECT_NE(log.find("..ok"), std::string::npos) << log;
    EXPECT_EQ(log.find("fail"), std::string::npos) << log;
    EXPECT_GT(model.frameCount, GetParam().lastFrame);
    EXPECT_GT(model.triangleCount, 0);
}

TEST_P(GeneratedFigure, HasItsWorldSizeAndStandsOnTheFloorOrItsOrigin)
{
    const FigureCase& c = GetParam();
    CModelMd2 model;
    Load(model, c.file);
    V3 lo, hi;
    FrameBox(model, 0, lo, hi);
    if (c.standsOnFloor) {
        const float height = (hi.y - lo.y) * c.scale;
        EXPECT_GE(height, c.minSize);
        EXPECT_LE(height, c.maxSize);
        for (int f = 0; f < model.frameCount; f++) {
            FrameBox(model, f, lo, hi);
            EXPECT_NEAR(lo.y, 0, 0.05f) << "frame " << f << " does not touch the floor";
        }
    } else {
        const float across = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}) * c.scale;
        EXPECT_GE(across, c.minSize);
        EXPECT_LE(across, c.maxSize);
        EXPECT_NEAR((lo.y + hi.y) / 2, 0, 1.0f);
    }
}

TEST_P(GeneratedFigure, DrawnNormalsOfFrameZeroPointOutward)
{
    CModelMd2 model;
    Load(model, GetParam().file);
    V3 lo, hi;
    FrameBox(model, 0, lo, hi);
    OutwardCount count{{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2}, GetParam().standsOnFloor};
    for (const CMd2Triangle& t : model.triangles) {
        const V3 p0 = Md2Vertex(model, 0, t.vertexIndex[0]);
        const V3 p1 = Md2Vertex(model, 0, t.vertexIndex[1]);
        const V3 p2 = Md2Vertex(model, 0, t.vertexIndex[2]);
        // The draw emits p0, p2, p1 with the normal (p0 - p2) x (p0 - p1).
        count.Add(p0, p2, p1, CrossV(Sub(p0, p2), Sub(p0, p1)));
    }
    EXPECT_GT(count.Share(), 0.6f) << count.outward << " of " << count.total;
    EXPECT_GT(count.volume, 0);
}

TEST_P(GeneratedFigure, SkinCoordinatesLieOnItsSkin)
{
    CModelMd2 model;
    Load(model, GetParam().file);
    std::string skin = GetParam().file;
    skin.replace(skin.size() - 3, 3, "bmp");
    std::vector<uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile(DataDir() + "/models/" + skin, bytes), FileRead::Ok);
    const ImageReadResult image = ReadTextureBMP(ByteSpan{bytes.data(), bytes.size()}, ColorKey{});
    ASSERT_TRUE(image.image) << image.message;
    for (size_t i = 0; i < model.skinCoords.size(); i += 2) {
        EXPECT_GE(model.skinCoords[i], 0);
        EXPECT_LE(model.skinCoords[i], image.image->width);
        EXPECT_GE(model.skinCoords[i + 1], 0);
        EXPECT_LE(model.skinCoords[i + 1], image.image->height);
    }
}

int32_t Word(const std::vector<uint8_t>& bytes, size_t offset)
{
    int32_t v;
    std::memcpy(&v, &bytes[offset], 4);
    return v;
}

// What other MD2 tools check and our reader does not: identification, version, limits, the
// section layout, and GL commands that walk to their terminator with valid vertex indices.
TEST_P(GeneratedFigure, HeaderAndSectionsFollowTheFormat)
{
    const std::vector<uint8_t> file = Bytes(std::filesystem::path(DataDir()) / "models" / GetParam().file);
    ASSERT_GE(file.size(), 68u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "IDP2");
    EXPECT_EQ(Word(file, 4), 8);
    const int vertices = Word(file, 24), coords = Word(file, 28), tris = Word(file, 32), glWords = Word(file, 36);
    const int frames = Word(file, 40), skins = Word(file, 20), frameSize = Word(file, 16);
    EXPECT_EQ(skins, 1);
    EXPECT_LE(vertices, 2048);
    EXPECT_LE(tris, 4096);
    EXPECT_LE(frames, 512);
    EXPECT_EQ(frameSize, 40 + 4 * vertices);
    EXPECT_EQ(Word(file, 44), 68);
    EXPECT_EQ(Word(file, 48), 68 + 64 * skins);
    EXPECT_EQ(Word(file, 52), Word(file, 48) + 4 * coords);
    EXPECT_EQ(Word(file, 56), Word(file, 52) + 12 * tris);
    EXPECT_EQ(Word(file, 60), Word(file, 56) + frameSize * frames);
    EXPECT_EQ(Word(file, 64), Word(file, 60) + 4 * glWords);
    ASSERT_EQ(size_t(Word(file, 64)), file.size());
    size_t at = size_t(Word(file, 60));
    int words = 0;
    for (int count = Word(file, at); count != 0; count = Word(file, at)) {
        const int corners = std::abs(count);
        for (int k = 0; k < corners; k++) {
            const int index = Word(file, at + 4 + 12 * k + 8);
            EXPECT_TRUE(index >= 0 && index < vertices);
        }
        at += 4 + 12 * size_t(corners);
        words += 1 + 3 * corners;
        ASSERT_LT(at, file.size());
    }
    EXPECT_EQ(words + 1, glWords);
}

INSTANTIATE_TEST_SUITE_P(Figures, GeneratedFigure, ::testing::ValuesIn(kFigures),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& ch : name) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(GeneratedSoldierWeapon, PlaysTheSoldiersFramesInItsHands)
{
    CModelMd2 soldier, weapon;
    Load(soldier, "ss-soldier.md2");
    Load(weapon, "ss-weapon.md2");
    ASSERT_EQ(weapon.frameCount, soldier.frameCount);
    for (int f = 0; f < soldier.frameCount; f++) {
        V3 slo, shi, wlo, whi;
        FrameBox(soldier, f, slo, shi);
        FrameBox(weapon, f, wlo, whi);
        const V3 mid = {(wlo.x + whi.x) / 2, (wlo.y + whi.y) / 2, (wlo.z + whi.z) / 2};
        EXPECT_TRUE(mid.x > slo.x && mid.x < shi.x + 4 && mid.y > slo.y && mid.y < shi.y && mid.z > slo.z &&
                    mid.z < shi.z)
            << "the gun leaves the soldier on frame " << f;
    }
}

struct PropCase
{
    const char* file;
    const char* skin;
    float scale;
    float minSize, maxSize; // the largest world extent
};

const PropCase kProps[] = {
    {"shotgun.obj", "shotgun.bmp", 2.5f, 40, 80},     {"shellbox.obj", "shellbox.bmp", 2.0f, 40, 80},
    {"pistolammo.obj", "pistolammo.bmp", 2.0f, 40, 80}, {"Medikit.obj", "Medikit.bmp", 2.0f, 40, 80},
    {"bluekey.obj", "bluekey.bmp", 1.0f, 40, 60},     {"bluekey.obj", "redkey.bmp", 1.0f, 40, 60},
    {"bluekey.obj", "yellowkey.bmp", 1.0f, 40, 60},   {"sawblade.obj", "saw2.bmp", 1020.0f, 200, 280},
    {"headpole.obj", "headpole.bmp", 2.7f, 150, 200},
};

void PrintTo(const PropCase& c, std::ostream* os) { *os << c.file << " with " << c.skin; }

class GeneratedProp : public ::testing::TestWithParam<PropCase>
{
};

TEST_P(GeneratedProp, LoadsCentredOnItsOriginAtItsWorldSize)
{
    const PropCase& c = GetParam();
    CModel model;
    const std::string log = Load(model, c.file);
    EXPECT_NE(log.find("..ok"), std::string::npos) << log;
    EXPECT_EQ(log.find("FAIL"), std::string::npos) << log;
    EXPECT_GT(model.vertexCount, 0);
    const float size = std::max({model.maxX - model.minX, model.maxY - model.minY, model.maxZ - model.minZ});
    EXPECT_GE(size * c.scale, c.minSize);
    EXPECT_LE(size * c.scale, c.maxSize);
    const float tolerance = size * 0.001f;
    EXPECT_NEAR(model.minX + model.maxX, 0, tolerance);
    EXPECT_NEAR(model.minY + model.maxY, 0, tolerance);
    EXPECT_NEAR(model.minZ + model.maxZ, 0, tolerance);
}

TEST_P(GeneratedProp, NormalsAndWindingPointOutward)
{
    CModel model;
    Load(model, GetParam().file);
    OutwardCount byNormal{{0, 0, 0}, false};
    int agreeing = 0;
    const float* v = model.vertices.data();
    const float* n = model.normals.data();
    for (int i = 0; i + 2 < model.vertexCount; i += 3) {
        const V3 p0{v[3 * i], v[3 * i + 1], v[3 * i + 2]};
        const V3 p1{v[3 * i + 3], v[3 * i + 4], v[3 * i + 5]};
        const V3 p2{v[3 * i + 6], v[3 * i + 7], v[3 * i + 8]};
        const V3 sum{n[3 * i] + n[3 * i + 3] + n[3 * i + 6], n[3 * i + 1] + n[3 * i + 4] + n[3 * i + 7],
                     n[3 * i + 2] + n[3 * i + 5] + n[3 * i + 8]};
        byNormal.Add(p0, p1, p2, sum);
        if (DotV(sum, CrossV(Sub(p1, p0), Sub(p2, p0))) > 0) agreeing++;
    }
    EXPECT_GT(byNormal.Share(), 0.6f) << byNormal.outward << " of " << byNormal.total;
    EXPECT_GT(byNormal.volume, 0);
    // The file's normals agree with its winding, so flat normals would light it the same way.
    EXPECT_GT(agreeing, byNormal.total * 95 / 100) << agreeing << " of " << byNormal.total;
}

TEST_P(GeneratedProp, TextureCoordinatesLieOnItsSkin)
{
    CModel model;
    Load(model, GetParam().file);
    for (int i = 0; i < model.vertexCount * 2; i++) {
        EXPECT_GE(model.texCoords[i], 0);
        EXPECT_LE(model.texCoords[i], 1);
    }
    std::vector<uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile(DataDir() + "/models/" + GetParam().skin, bytes), FileRead::Ok);
    const ImageReadResult image = ReadTextureBMP(ByteSpan{bytes.data(), bytes.size()}, ColorKey{});
    EXPECT_TRUE(image.image) << image.message;
}

INSTANTIATE_TEST_SUITE_P(Props, GeneratedProp, ::testing::ValuesIn(kProps),
                         [](const auto& info) {
                             std::string name = info.param.skin;
                             return name.substr(0, name.find('.'));
                         });

TEST(GeneratedModels, TwoRunsWriteTheSameBytes)
{
    TempDir second;
    ASSERT_EQ(std::system((std::string(ASSETGEN_PATH) + " " + second.Path()).c_str()), 0);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir() + "/models")) {
        const std::filesystem::path twin = std::filesystem::path(second.Path()) / "models" / entry.path().filename();
        EXPECT_EQ(Bytes(entry.path()), Bytes(twin)) << entry.path().filename();
        files++;
    }
    EXPECT_GE(files, 26);
}

} // namespace
