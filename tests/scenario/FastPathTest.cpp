// The fast paths (the block map of walls, culling what the camera cannot see, the table of key
// frame boxes) against their straightforward twins: the same seeded session, with the same
// scripted input, played by a fresh game once with each; a checksum of the game state after every
// pass must agree tick by tick.
#include "OpaqueFill.h"
#include "Scenario.h"
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace
{
// FNV-1a over the bytes of the values that make up the game state.
class Checksum
{
public:
    void Add(const void* bytes, size_t size)
    {
        const auto* p = static_cast<const uint8_t*>(bytes);
        for (size_t i = 0; i < size; i++) hash = (hash ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& value)
    {
        Add(&value, sizeof value);
    }
    void Add(const CVector& v)
    {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const CModel& m)
    {
        Add(m.position);
        Add(m.rotation);
        Add(m.direction);
        Add(m.speed);
        for (float f : {m.minX, m.maxX, m.minY, m.maxY, m.minZ, m.maxZ, m.frame}) Add(f);
        for (int i : {m.status, m.health, m.deleteTimer, m.startFrame, m.endFrame}) Add(i);
        Add(m.deleted);
        Add(m.travelling);
    }
    void Add(const CModelList& list)
    {
        Add(list.size());
        for (const CModel* m : list) Add(*m);
    }
    uint64_t hash = 1469598103934665603ull;
};

uint64_t StateChecksum(CMyGame& g)
{
    Checksum sum;
    for (int i : {g.score, g.level, g.shells, g.bullets, g.healthBar.GetHealth(), g.gameMode, g.GetTime()}) sum.Add(i);
    for (bool b : {g.hasBlueKey, g.hasRedKey, g.hasYellowKey, g.levelCompleted, g.bonusTrap}) sum.Add(b);
    for (const CModel* m : {static_cast<CModel*>(&g.soldier), &g.forceField, static_cast<CModel*>(&g.blueDoor),
                            static_cast<CModel*>(&g.yellowDoor), static_cast<CModel*>(&g.redDoor)})
        sum.Add(*m);
    for (const CModelList* list : {&g.walls, &g.imps, &g.fireballs, &g.shots, &g.ammoPickups, &g.medikits, &g.keys,
                                   &g.sawBlades, &g.triggerBoxes, &g.twitchers})
        sum.Add(*list);
    return sum.hash;
}

struct SessionCase
{
    const char* name;
    int level;
    bool stress;
    int passes;
};

// Names the case in the test list instead of printing its bytes.
void PrintTo(const SessionCase& c, std::ostream* out)
{
    *out << c.name;
}

const SessionCase SESSIONS[] = {
    {"level 1", 1, false, 600},
    {"level 2", 2, false, 600},
    {"bonus level", 3, false, 600},
    {"stress level", 1, true, 200},
};
} // namespace

class FastPathTest : public ScenarioTest, public ::testing::WithParamInterface<SessionCase>
{
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        if (GetParam().stress) {
            const std::string file = runtime.File("level1.txt");
            std::filesystem::remove(file);
            const std::string command = "python3 " STRESS_LEVEL_SCRIPT " " + file;
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
    }

    void TearDown() override
    {
        CBlockMap::enabled = true;
        CFrustum::cullingEnabled = true;
        CKeyFrameBoxes::enabled = true;
        COpaqueFill::enabled = true;
        ScenarioTest::TearDown();
    }

    // Runs, turns, fires and presses E to a fixed script; the avatar is kept alive and holds
    // every key so that doors open and take their walls away. One checksum per pass.
    std::vector<uint64_t> Play(bool fast)
    {
        CBlockMap::enabled = fast;
        CFrustum::cullingEnabled = fast;
        CKeyFrameBoxes::enabled = fast;
        game = std::make_unique<CMyGame>();
        Start();
        std::srand(20261214);
        StartLevel(GetParam().level);
        std::vector<uint8_t> keys(SDLK_LAST, 0);
        std::vector<uint64_t> sums;
        for (int i = 0; i < GetParam().passes; i++) {
            game->keyState = keys.data();
            keys[SDLK_w] = i % 90 < 70;
            if (i % 35 == 0) {
                const float heading = static_cast<float>((i * 77) % 360);
                game->soldier.SetRotation(heading);
                game->soldier.SetDirection(heading);
            }
            if (i % 7 == 0) game->MakeShot(game->soldier.GetRotation());
            if (i % 25 == 0) game->OnKeyDown(SDLK_e, KMOD_NONE, 0);
            game->hasBlueKey = game->hasRedKey = game->hasYellowKey = true;
            game->healthBar.SetHealth(100);
            if (!game->IsRunning()) StartLevel(GetParam().level);
            Pass();
            sums.push_back(StateChecksum(*game));
        }
        game->keyState = nullptr;
        return sums;
    }
};

TEST_P(FastPathTest, TheSameSessionGivesTheSameStateTickByTick)
{
    const std::vector<uint64_t> fast = Play(true);
    const size_t walls = game->walls.size();
    const int score = game->score;
    const std::vector<uint64_t> plain = Play(false);
    ASSERT_EQ(fast.size(), plain.size());
    for (size_t i = 0; i < fast.size(); i++) ASSERT_EQ(fast[i], plain[i]) << "first difference after pass " << i + 1;
    EXPECT_GT(walls, 0u);
    // Shots wound imps in the stress session, so the shot rule's filing of the imps is compared too.
    if (GetParam().stress) {
        EXPECT_GT(score, 0) << "no shot hit an imp";
    }
}

namespace
{
// A game whose scene can be cleared and drawn over the whole window, under the HUD too.
struct UnclippedGame : CMyGame
{
    bool clipped = true;
    int CoveredBottomRows() const override { return clipped ? CMyGame::CoveredBottomRows() : 0; }
};
} // namespace

// Culling skips GL calls only, the scene kept above the HUD only skips pixels the HUD covers, and
// the opaque floor and pictures filled without blending give the pixels blending gave: a paused
// frame comes out the same with and without each, pixel for pixel, at several places of the session.
TEST_P(FastPathTest, CullingClippingAndOpaqueFillLeaveEveryPixelAsItWas)
{
    auto unclippable = std::make_unique<UnclippedGame>();
    UnclippedGame& clipping = *unclippable;
    game = std::move(unclippable);
    Start();
    std::srand(20261214);
    StartLevel(GetParam().level);
    std::vector<uint8_t> keys(SDLK_LAST, 0);
    keys[SDLK_w] = 1;
    for (int stop = 0; stop < 3; stop++) {
        game->keyState = keys.data();
        game->soldier.SetRotation(stop * 120.0f);
        game->soldier.SetDirection(stop * 120.0f);
        Pass(15);
        game->PauseGame();
        Pass();
        CFrustum::cullingEnabled = true;
        Pass();
        const std::vector<uint8_t> culled = ReadFrame();
        CFrustum::cullingEnabled = false;
        Pass();
        const std::vector<uint8_t> whole = ReadFrame();
        CFrustum::cullingEnabled = true;
        clipping.clipped = false;
        Pass();
        const std::vector<uint8_t> unclipped = ReadFrame();
        clipping.clipped = true;
        COpaqueFill::enabled = false;
        Pass();
        const std::vector<uint8_t> blended = ReadFrame();
        COpaqueFill::enabled = true;
        EXPECT_GT(game->CoveredBottomRows(), 0);
        EXPECT_TRUE(game->floor.Opaque());
        size_t differ = 0, differUnclipped = 0, differBlended = 0;
        for (size_t i = 0; i < culled.size(); i++) {
            differ += culled[i] != whole[i];
            differUnclipped += culled[i] != unclipped[i];
            differBlended += culled[i] != blended[i];
        }
        EXPECT_EQ(differ, 0u) << "bytes that differ without culling at stop " << stop;
        EXPECT_EQ(differUnclipped, 0u) << "bytes that differ without clipping at stop " << stop;
        EXPECT_EQ(differBlended, 0u) << "bytes that differ with opaque fills blended at stop " << stop;
        game->ResumeGame();
    }
    game->keyState = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Sessions, FastPathTest, ::testing::ValuesIn(SESSIONS),
                         [](const ::testing::TestParamInfo<SessionCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
