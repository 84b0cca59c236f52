// The generated models loaded with their skins and drawn by the engine under the game's camera:
// each shows on screen, and it is brighter with the game's light shining from above than with
// the light from below, which holds only when the normals the draw uses point out of the model.
#include "GLWindow.h"
#include "Light.h"
#include "Model.h"
#include "ModelMd2.h"
#include "TestSupport.h"
#include <GL/gl.h>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const std::string& DataDir()
{
    static TempDir dir;
    static const int status = std::system((std::string(ASSETGEN_PATH) + " " + dir.Path()).c_str());
    EXPECT_EQ(status, 0);
    return dir.Path();
}

struct DrawCase
{
    const char* file;
    const char* skin;
    float scale;
    int frame; // -1 for a static prop
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.file; }

struct Coverage
{
    int pixels = 0;
    double brightness = 0; // mean of r + g + b over the covered pixels
};

// Pixels of the window that are not the black background.
Coverage Measure()
{
    std::vector<uint8_t> rgba(900 * 700 * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, 900, 700, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Coverage c;
    double sum = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const int value = rgba[i] + rgba[i + 1] + rgba[i + 2];
        if (value == 0) continue;
        c.pixels++;
        sum += value;
    }
    c.brightness = c.pixels ? sum / c.pixels : 0;
    return c;
}

class GeneratedModelDraw : public GLTest, public ::testing::WithParamInterface<DrawCase>
{
protected:
    // Draws `model` at the origin through the game's camera with the game's light colours,
    // the light coming from (2, lightY, 1): the game's light for lightY = 5, its mirror
    // image under the floor for lightY = -5.
    Coverage DrawLit(CModel& model, float lightY)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        renderer()->Setup3D();
        glScalef(0.01f, 0.01f, 0.01f);
        glTranslatef(0, -50, 400);
        glRotatef(70, 1, 0, 0);
        glRotatef(90, 0, 1, 0);
        CLight light;
        light.Enable();
        light.SetAmbient(0.4f, 0.4f, 0.4f);
        light.SetDiffuse(0.6f, 0.6f, 0.6f);
        light.position[0] = 2;
        light.position[1] = lightY;
        light.position[2] = 1;
        light.Apply();
        model.Draw(renderer());
        const Coverage c = Measure();
        glDisable(GL_LIGHTING);
        return c;
    }
};

TEST_P(GeneratedModelDraw, LoadsShowsAndIsLitFromTheLightsSide)
{
    const DrawCase& c = GetParam();
    ScopedWorkingDir cwd(DataDir());
    std::unique_ptr<CModel> model(c.frame >= 0 ? new CModelMd2 : new CModel);
    StdoutCapture out;
    const bool loaded = model->LoadModel(c.file, c.skin);
    const std::string log = out.Take();
    ASSERT_TRUE(loaded) << log;
    // One "..ok" for the mesh and one for its skin, and no error text.
    size_t oks = 0;
    for (size_t at = log.find("..ok"); at != std::string::npos; at = log.find("..ok", at + 1)) oks++;
    EXPECT_EQ(oks, 2u) << log;
    EXPECT_EQ(log.find("fail"), std::string::npos) << log;
    EXPECT_EQ(log.find("FAIL"), std::string::npos) << log;
    model->SetScale(c.scale);
    model->SetPosition(0, 0, 0);
    if (c.frame >= 0) model->SetFrame(c.frame);

    const Coverage above = DrawLit(*model, 5);
    const Coverage below = DrawLit(*model, -5);
    EXPECT_GT(above.pixels, 30) << "the model hardly shows";
    EXPECT_EQ(above.pixels, below.pixels);
    EXPECT_GT(above.brightness, below.brightness * 1.2) << above.brightness << " vs " << below.brightness;
}

const DrawCase kCases[] = {
    {"ss-soldier.md2", "ss-soldier.bmp", 2.5f, 0}, {"ss-weapon.md2", "ss-weapon.bmp", 2.5f, 12},
    {"Imp.md2", "Imp.bmp", 2.2f, 0},                {"impball.md2", "impball.bmp", 1.0f, 1},
    {"twitcher.md2", "twitcher.bmp", 3.0f, 1},      {"Medikit.obj", "Medikit.bmp", 2.0f, -1},
    {"shotgun.obj", "shotgun.bmp", 2.5f, -1},       {"bluekey.obj", "yellowkey.bmp", 1.0f, -1},
    {"sawblade.obj", "saw2.bmp", 1020.0f, -1},      {"headpole.obj", "headpole.bmp", 2.7f, -1},
};

INSTANTIATE_TEST_SUITE_P(Cast, GeneratedModelDraw, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

} // namespace
