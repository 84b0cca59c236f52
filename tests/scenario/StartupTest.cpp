// Start-up: every loader's log line in its order, and the state OnInitialize leaves.
#include "Scenario.h"
#include <regex>
#include <sstream>

namespace
{
std::string Quoted(const std::string& text)
{
    return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string PictureLine(const std::string& path)
{
    return "loading\\.\\. " + Quoted(path) + "\\.\\.ok";
}

// What the start-up log must show, one pattern per line.
std::vector<std::string> ExpectedStartupLog()
{
    struct ModelFiles
    {
        const char* model;
        const char* texture;
    };
    const ModelFiles models[] = {
        {"ss-soldier.md2", "ss-soldier.bmp"}, {"ss-weapon.md2", "ss-weapon.bmp"}, {"shotgun.obj", "shotgun.bmp"},
        {"Imp.md2", "Imp.bmp"},               {"impball.md2", "impball.bmp"},     {"shellbox.obj", "shellbox.bmp"},
        {"pistolammo.obj", "pistolammo.bmp"}, {"Medikit.obj", "Medikit.bmp"},     {"bluekey.obj", "bluekey.bmp"},
        {"bluekey.obj", "redkey.bmp"},        {"bluekey.obj", "yellowkey.bmp"},   {"sawblade.obj", "saw2.bmp"},
        {"headpole.obj", "headpole.bmp"},     {"twitcher.md2", "twitcher.bmp"},
    };
    const char* sprites[] = {"startScreen.bmp", "easyNorm.bmp",    "normalPress.bmp", "hardNorm.bmp",
                             "level1Norm.bmp",  "level2Norm.bmp",  "bonusNorm.bmp",   "helpNorm.bmp",
                             "helpscreen.bmp",  "doomhud.bmp",     "doomface.bmp",    "bluekey.bmp",
                             "yellowkey.bmp",   "redkey.bmp",      "statscreen.bmp",  "mainmenubtn.bmp",
                             "reddot2.bmp",     "optionsNorm.bmp", "recordsNorm.bmp",
                             "levelsNorm.bmp",  "quitNorm.bmp",    "optionsPress.bmp",
                             "recordsPress.bmp", "levelsPress.bmp", "quitPress.bmp",
                             "defaultsPress.bmp", "backPress.bmp"};
    const std::string extents = " W:-?\\d+ H:-?\\d+ D:-?\\d+";
    std::vector<std::string> lines = {"Loading assets", "loading images/font\\.bmp\\.\\.ok"};
    for (const ModelFiles& m : models) {
        const std::string file = m.model;
        const bool md2 = file.substr(file.size() - 3) == "md2";
        lines.push_back("loading\\.\\.\\. models/" + Quoted(file) + "\\.\\.ok Tris:\\d+" +
                        (md2 ? " Frames:\\d+" + extents : extents));
        if (!md2) lines.push_back("Vert: \\d+ Tex: \\d+ Norm: \\d+");
        lines.push_back(PictureLine(std::string("models/") + m.texture));
        if (md2) lines.push_back("Texture: \\d+ x \\d+");
    }
    lines.push_back(PictureLine("images/floor3.bmp"));
    for (const char* s : sprites) lines.push_back(PictureLine(std::string("images/") + s));
    return lines;
}
} // namespace

TEST_F(ScenarioTest, StartupLogShowsEveryLoaderInOrderAndNoError)
{
    StdoutCapture capture;
    app().Begin(game.get());
    const std::vector<std::string> log = Lines(capture.Take());
    const std::vector<std::string> expected = ExpectedStartupLog();
    ASSERT_EQ(log.size(), expected.size()) << ::testing::PrintToString(log);
    for (size_t i = 0; i < expected.size(); i++)
        EXPECT_TRUE(std::regex_match(log[i], std::regex(expected[i]))) << "line " << i << ": " << log[i];
}

TEST_F(ScenarioTest, InitializePlacesTheSpritesAndSetsTheFirstValues)
{
    app().Begin(game.get());
    struct Placed
    {
        const char* name;
        const CSprite& sprite;
        float x, y;
    };
    const Placed placed[] = {
        {"startScreen", game->startScreen, 450, 350},  {"easyButton", game->easyButton, 345, 375},
        {"normalButton", game->normalButton, 465, 375}, {"hardButton", game->hardButton, 585, 375},
        {"level1Button", game->level1Button, 460, 270}, {"level2Button", game->level2Button, 463, 235},
        {"bonusButton", game->bonusButton, 454, 200},   {"helpButton", game->helpButton, 463, 140},
        {"helpScreen", game->helpScreen, 450, 350},     {"hudFace", game->hudFace, 452, 40},
        {"blueKeyIcon", game->blueKeyIcon, 682, 75},    {"yellowKeyIcon", game->yellowKeyIcon, 682, 44},
        {"redKeyIcon", game->redKeyIcon, 682, 13},      {"statScreen", game->statScreen, 450, 350},
        {"mainMenuButton", game->mainMenuButton, 450, 295}, {"crosshair", game->crosshair, 450, 400},
    };
    for (const Placed& p : placed) {
        EXPECT_EQ(p.sprite.GetX(), p.x) << p.name;
        EXPECT_EQ(p.sprite.GetY(), p.y) << p.name;
        EXPECT_GT(p.sprite.GetHeight(), 0) << p.name << " has no picture";
    }
    ASSERT_GT(game->hud.GetHeight(), 0);
    EXPECT_EQ(game->hud.GetX(), 450);
    EXPECT_EQ(game->hud.GetY(), game->hud.GetHeight() / 2);

    struct Scaled
    {
        const char* name;
        const CModel& model;
        float scale;
    };
    const Scaled scaled[] = {
        {"soldier", game->soldier, 2.5f},     {"soldierWeapon", game->soldierWeapon, 2.5f},
        {"shotgun", game->shotgun, 2.5f},     {"imp", game->imp, 2.2f},
        {"impBall", game->impBall, 1.0f},     {"shellBox", game->shellBox, 2.0f},
        {"pistolAmmo", game->pistolAmmo, 2.0f}, {"medikit", game->medikit, 2.0f},
        {"blueKey", game->blueKey, 1.0f},     {"redKey", game->redKey, 1.0f},
        {"yellowKey", game->yellowKey, 1.0f}, {"sawBlade", game->sawBlade, 1020.0f},
        {"headPole", game->headPole, 2.7f},   {"twitcher", game->twitcher, 3.0f},
    };
    for (const Scaled& s : scaled) EXPECT_EQ(s.model.scale, s.scale) << s.name;
    EXPECT_EQ(game->imp.GetHealth(), 100);

    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->bullets, 10);
    EXPECT_EQ(game->shells, 0);
    EXPECT_EQ(game->difficulty, 1.0);
    EXPECT_FALSE(game->levelCompleted);
    EXPECT_FLOAT_EQ(game->light.ambient[0], 0.4f);
    EXPECT_FLOAT_EQ(game->light.diffuse[0], 0.6f);
}
