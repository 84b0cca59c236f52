// Renders the generated models with the engine, to look at them: the whole cast on a floor
// under the game's camera and light, or a contact sheet of one figure's key frames.
//
//   castshot DATA_DIR OUT.bmp cast [ZOOM]
//   castshot DATA_DIR OUT.bmp sheet MODEL.md2 SKIN.bmp [WEAPON.md2 WEAPON.bmp]
//
// Needs a display (run it under xvfb-run).
#include "Application.h"
#include "Image.h"
#include "Model.h"
#include "ModelMd2.h"
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWidth = 900, kHeight = 700;

CLight GameLight()
{
    CLight light;
    light.Enable();
    light.SetAmbient(0.4f, 0.4f, 0.4f);
    light.SetDiffuse(0.6f, 0.6f, 0.6f);
    return light;
}

void DrawFloor(float half)
{
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor3f(0.45f, 0.45f, 0.42f);
    glBegin(GL_QUADS);
    glNormal3f(0, 1, 0);
    glVertex3f(-half, 0, -half);
    glVertex3f(-half, 0, half);
    glVertex3f(half, 0, half);
    glVertex3f(half, 0, -half);
    glEnd();
}

std::unique_ptr<CModel> Load(bool animated, const std::string& file, const std::string& skin, float scale)
{
    std::unique_ptr<CModel> model(animated ? new CModelMd2 : new CModel);
    model->LoadModel(file, skin);
    model->SetScale(scale);
    return model;
}

// The game's view: the camera above and behind the point (x, z), the scene light applied;
// `zoom` above 1 brings the camera closer along the same line of sight.
void GameCamera(CRenderer& renderer, CLight& light, float x, float z, float zoom)
{
    renderer.Setup3D();
    glScalef(0.01f * zoom, 0.01f * zoom, 0.01f * zoom);
    glTranslatef(0, -50, 400);
    glRotatef(70, 1, 0, 0);
    glRotatef(90, 0, 1, 0);
    glTranslatef(-x, 0, -z);
    light.Apply();
}

void DrawCast(CRenderer& renderer, float zoom)
{
    CLight light = GameLight();
    auto soldier = Load(true, "ss-soldier.md2", "ss-soldier.bmp", 2.5f);
    auto weapon = Load(true, "ss-weapon.md2", "ss-weapon.bmp", 2.5f);
    auto imp = Load(true, "Imp.md2", "Imp.bmp", 2.2f);
    auto ball = Load(true, "impball.md2", "impball.bmp", 1.0f);
    auto twitcher = Load(true, "twitcher.md2", "twitcher.bmp", 3.0f);
    for (CModel* m : {soldier.get(), weapon.get()}) {
        m->SetPosition(0, 0, 0);
        m->SetRotation(30);
        m->SetFrame(0);
    }
    imp->SetPosition(190, 0, 130);
    imp->SetRotation(215);
    imp->SetFrame(6);
    ball->SetPosition(110, 70, 70);
    ball->SetFrame(2);
    twitcher->SetPosition(230, 0, -150);
    twitcher->SetRotation(250);
    twitcher->SetFrame(1);

    struct Placed
    {
        const char* file;
        const char* skin;
        float scale, x, z, y, turn;
    };
    // y < 0 stands the prop on the floor; otherwise its centre is put at that height.
    const Placed props[] = {
        {"shotgun.obj", "shotgun.bmp", 2.5f, -130, -250, -1, 90},  {"shellbox.obj", "shellbox.bmp", 2.0f, -130, -160, -1, 0},
        {"pistolammo.obj", "pistolammo.bmp", 2.0f, -130, -80, -1, 0}, {"Medikit.obj", "Medikit.bmp", 2.0f, -130, 10, -1, 0},
        {"bluekey.obj", "bluekey.bmp", 1.0f, -130, 100, 50, 60},    {"bluekey.obj", "redkey.bmp", 1.0f, -130, 165, 50, 60},
        {"bluekey.obj", "yellowkey.bmp", 1.0f, -130, 230, 50, 60},  {"sawblade.obj", "saw2.bmp", 1020.0f, 60, 300, 124, 0},
        {"headpole.obj", "headpole.bmp", 2.7f, 110, -280, 88, 0},
    };
    std::vector<std::unique_ptr<CModel>> placed;
    for (const Placed& p : props) {
        placed.push_back(Load(false, p.file, p.skin, p.scale));
        CModel& m = *placed.back();
        m.SetPosition(p.x, 0, p.z);
        if (p.y < 0) m.SetToFloor(0);
        else m.SetY(p.y);
        m.SetRotation(p.turn);
    }

    GameCamera(renderer, light, 40, 0, zoom);
    DrawFloor(3000);
    for (CModel* m : {soldier.get(), weapon.get(), imp.get(), ball.get(), twitcher.get()}) m->Draw(&renderer);
    for (auto& m : placed) m->Draw(&renderer);
}

// Key frames in a grid of cells, each seen from the front-right and a little above.
void DrawSheet(CRenderer& renderer, const std::string& file, const std::string& skin, const std::string& weaponFile,
               const std::string& weaponSkin)
{
    CLight light = GameLight();
    auto figure = Load(true, file, skin, 1);
    std::unique_ptr<CModel> weapon;
    if (!weaponFile.empty()) weapon = Load(true, weaponFile, weaponSkin, 1);
    const int frames = static_cast<CModelMd2&>(*figure).frameCount;
    const int columns = 7, rows = (frames + columns - 1) / columns;
    const int cellW = kWidth / columns, cellH = kHeight / std::max(rows, 1);
    const float size = figure->maxY - figure->minY;
    for (int f = 0; f < frames; f++) {
        glViewport((f % columns) * cellW, kHeight - (f / columns + 1) * cellH, cellW, cellH);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(30, float(cellW) / cellH, 1, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const float d = size * 4.0f;
        gluLookAt(d * 0.6f, size * 0.5f + d * 0.45f, d * 0.66f, 0, size * 0.45f, 0, 0, 1, 0);
        light.Apply();
        glEnable(GL_DEPTH_TEST);
        DrawFloor(size);
        for (CModel* m : {figure.get(), weapon.get()}) {
            if (!m) continue;
            m->SetPosition(0, 0, 0);
            m->SetFrame(f);
            m->Draw(&renderer);
        }
    }
}

bool SaveScreen(const std::string& path)
{
    Image image(kWidth, kHeight);
    std::vector<uint8_t> rows(size_t(kWidth) * kHeight * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < kHeight; y++)
        std::copy_n(&rows[size_t(kHeight - 1 - y) * kWidth * 4], kWidth * 4, image.At(0, y));
    return WriteBmp(path, image, false);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 3 || (args[2] == "sheet" && args.size() < 5)) {
        std::fprintf(stderr, "usage: castshot DATA_DIR OUT.bmp cast [ZOOM] | sheet MODEL.md2 SKIN.bmp [WEAPON.md2 WEAPON.bmp]\n");
        return 2;
    }
    std::string out = args[1];
    if (!out.empty() && out[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) out = std::string(cwd) + "/" + out;
    }
    CApplication app;
    if (!app.OpenWindow(kWidth, kHeight, "castshot")) return 1;
    if (chdir(args[0].c_str()) != 0) {
        std::fprintf(stderr, "castshot: no folder %s\n", args[0].c_str());
        return 1;
    }
    glClearColor(0.2f, 0.22f, 0.25f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (args[2] == "cast") DrawCast(*app.renderer, args.size() > 3 ? std::stof(args[3]) : 1.0f);
    else DrawSheet(*app.renderer, args[3], args[4], args.size() > 6 ? args[5] : "", args.size() > 6 ? args[6] : "");
    return SaveScreen(out) ? 0 : 1;
}
