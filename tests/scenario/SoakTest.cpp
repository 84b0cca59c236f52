// Long play in one process: seeded random input through the X server over the menu, the three
// levels, pause, F2, deaths, game over, the level-1 exit and the statistics screen, every pass
// drawn. After a warm-up round the resident memory must stay within 5% of what it was, and every
// return to the menu must find as many live texture names as the first menu had.
// ROZIZOD_SOAK_TICKS sets the length (20,000 passes by default; `make soak` runs 100,000).
#include "PlayScenario.h"
#include "XInput.h"
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace
{
const int DEFAULT_TICKS = 20000;
const double GROWTH_LIMIT = 0.05;
const unsigned SEED = 20261214;
// Passes for the death animation to end the game, with room to spare.
const int DEATH_PASSES = 300;

int SoakTicks()
{
    const char* text = std::getenv("ROZIZOD_SOAK_TICKS");
    const int ticks = text ? std::atoi(text) : 0;
    return ticks > 0 ? ticks : DEFAULT_TICKS;
}

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// How an episode leaves the level after its random play.
enum Ending { F2_WHILE_RUNNING, F2_WHILE_PAUSED, DEATH, THROUGH_THE_EXITS };

struct Episode
{
    int level;
    Ending ending;
};

// One round: every level with every ending that applies; level 2's exit is reached from level 1's.
const Episode ROUND[] = {
    {1, F2_WHILE_RUNNING}, {2, DEATH}, {3, F2_WHILE_PAUSED}, {1, THROUGH_THE_EXITS}, {3, THROUGH_THE_EXITS},
    {2, F2_WHILE_PAUSED},  {1, DEATH}, {3, DEATH},           {2, F2_WHILE_RUNNING},
};
} // namespace

class SoakTest : public PlayScenario
{
protected:
    std::mt19937 random{SEED};
    int ticks = 0;
    bool running = false;
    bool firing = false;

    int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // Each pass ends with the swap, as in the loop: without it the drawing commands of every pass
    // pile up unexecuted in the GL driver.
    void Tick(int n = 1)
    {
        for (int i = 0; i < n; i++) {
            Pass();
            SDL_GL_SwapBuffers();
        }
        ticks += n;
    }

    void Tap(XInput& input, SDLKey key)
    {
        input.PressKey(key);
        input.ReleaseKey(key);
        Tick();
    }

    void Click(XInput& input, float x, float y)
    {
        input.MovePointer(static_cast<int>(x), static_cast<int>(y));
        input.PressLeftButton();
        input.ReleaseLeftButton();
        Tick();
    }

    void ReleaseHeld(XInput& input)
    {
        if (running) input.ReleaseKey(SDLK_w);
        if (firing) input.ReleaseLeftButton();
        running = firing = false;
    }

    // The pointer over the buttons (each lights up under it), now and then a difficulty or the
    // help screen, which is always closed again.
    void WanderInMenu(XInput& input, int passes)
    {
        CSprite* const buttons[] = {&game->easyButton,   &game->normalButton, &game->hardButton,
                                    &game->level1Button, &game->level2Button, &game->bonusButton,
                                    &game->helpButton};
        CSprite* const choices[] = {&game->easyButton, &game->normalButton, &game->hardButton, &game->helpButton};
        for (int i = 0; i < passes; i++) {
            const int roll = Roll(0, 99);
            if (roll < 15) {
                const CSprite* b = buttons[Roll(0, 6)];
                input.MovePointer(static_cast<int>(b->GetX()), static_cast<int>(b->GetY()));
            } else if (roll < 20) {
                input.MovePointer(Roll(0, game->width - 1), Roll(0, game->height - 1));
            } else if (roll < 22) {
                const CSprite* c = choices[Roll(0, 3)];
                Click(input, c->GetX(), c->GetY());
            }
            if (game->showHelp && Roll(0, 9) == 0) Click(input, game->helpScreen.GetX(), game->helpScreen.GetY());
            Tick();
        }
        if (game->showHelp) Click(input, game->helpScreen.GetX(), game->helpScreen.GetY());
    }

    // Where the avatar may be put down: next to a pickup, a key, an imp, a saw blade or a door.
    std::vector<const CModel*> Destinations() const
    {
        std::vector<const CModel*> found;
        for (const CModelList* list : {&game->ammoPickups, &game->medikits, &game->keys, &game->imps, &game->sawBlades})
            found.insert(found.end(), list->begin(), list->end());
        for (const CDoor* door : {&game->blueDoor, &game->yellowDoor, &game->redDoor}) found.push_back(door);
        return found;
    }

    // Random play until `passes` are done or the game is over: the pointer turns the avatar, W
    // and the button are held and let go, weapons are switched, E is pressed, the game is paused
    // for a while, and the avatar is now and then put down somewhere else in the level.
    void PlayRandomly(XInput& input, int passes)
    {
        for (int i = 0; i < passes && !game->IsGameOverMode(); i++) {
            const int roll = Roll(0, 99);
            if (roll < 10) {
                input.MovePointer(Roll(0, game->width - 1), Roll(120, game->height - 1));
            } else if (roll < 13) {
                running = !running;
                running ? input.PressKey(SDLK_w) : input.ReleaseKey(SDLK_w);
            } else if (roll < 16) {
                firing = !firing;
                firing ? input.PressLeftButton() : input.ReleaseLeftButton();
            } else if (roll < 17) {
                Tap(input, Roll(0, 1) ? SDLK_2 : SDLK_3);
            } else if (roll < 18) {
                Tap(input, SDLK_e);
            } else if (roll < 19 && game->IsRunning()) {
                Tap(input, SDLK_SPACE);
                Tick(Roll(1, 60));
                Tap(input, SDLK_SPACE);
            } else if (roll < 20) {
                const std::vector<const CModel*> places = Destinations();
                const CModel* m = places[Roll(0, static_cast<int>(places.size()) - 1)];
                PlaceSoldier(m->GetX() + Roll(-150, 150), m->GetZ() + Roll(-150, 150), Roll(0, 359));
            }
            Tick();
        }
    }

    void PutOnExit() { PlaceSoldier(game->levelExit.GetX(), game->levelExit.GetZ()); }

    // From game over back to the menu: F2 after a lost game, the button on the statistics screen.
    void LeaveGameOver(XInput& input)
    {
        ASSERT_TRUE(game->IsGameOverMode());
        Tick(Roll(10, 90));
        if (game->levelCompleted) Click(input, game->mainMenuButton.GetX(), game->mainMenuButton.GetY());
        else Tap(input, SDLK_F2);
    }

    void End(XInput& input, const Episode& episode)
    {
        if (!game->IsGameOverMode()) {
            switch (episode.ending) {
            case F2_WHILE_RUNNING: break;
            case F2_WHILE_PAUSED:
                Tap(input, SDLK_SPACE);
                Tick(Roll(1, 30));
                break;
            case DEATH:
                // The fights rarely end a life within an episode; the death rule starts from the health.
                game->healthBar.SetHealth(0);
                for (int i = 0; i < DEATH_PASSES && !game->IsGameOverMode(); i++) Tick();
                ASSERT_TRUE(game->IsGameOverMode()) << "the death animation never ended the game";
                break;
            case THROUGH_THE_EXITS:
                PutOnExit();
                Tick();
                if (episode.level == 1) {
                    ASSERT_EQ(game->level, 2) << "the level-1 exit did not lead to level 2";
                    PlayRandomly(input, Roll(100, 600));
                    if (game->IsGameOverMode()) break;
                    PutOnExit();
                    Tick();
                }
                ASSERT_TRUE(game->IsGameOverMode() && game->levelCompleted) << "no statistics screen";
                break;
            }
        }
        ReleaseHeld(input);
        if (game->IsGameOverMode()) LeaveGameOver(input);
        else Tap(input, SDLK_F2);
    }

    void Run(XInput& input, const Episode& episode)
    {
        WanderInMenu(input, Roll(30, 300));
        CSprite* const levelButtons[] = {&game->level1Button, &game->level2Button, &game->bonusButton};
        const CSprite* button = levelButtons[episode.level - 1];
        Click(input, button->GetX(), button->GetY());
        ASSERT_TRUE(game->IsRunning()) << "the level button did not start level " << episode.level;
        ASSERT_EQ(game->level, episode.level);
        PlayRandomly(input, Roll(200, 900));
        End(input, episode);
    }
};

TEST_F(SoakTest, LongPlayKeepsMemoryAndTexturesSteady)
{
    const int total = SoakTicks();
    XInput input;
    // Imps wander and the bonus trap picks its door with rand().
    std::srand(SEED);
    ASSERT_TRUE(game->IsMenuMode());
    const int namesAtMenu = CTexture::LiveNames();
    std::cout << "first menu: " << ResidentMegabytes() << " MB resident, " << namesAtMenu << " texture names"
              << std::endl;
    const int roundLength = static_cast<int>(std::size(ROUND));
    double warmedUp = 0;
    double highest = 0;
    int episodes = 0;
    while (ticks < total || episodes < roundLength) {
        const Episode& episode = ROUND[episodes % roundLength];
        Run(input, episode);
        if (HasFatalFailure()) return;
        episodes++;
        ASSERT_TRUE(game->IsMenuMode()) << "episode " << episodes << " did not end in the menu";
        EXPECT_EQ(CTexture::LiveNames(), namesAtMenu) << "live texture names after episode " << episodes;
        const double resident = ResidentMegabytes();
        std::cout << "episode " << episodes << " (level " << episode.level << ", ending " << episode.ending
                  << ") done after " << ticks << " passes: " << resident << " MB resident, "
                  << CTexture::LiveNames() << " texture names" << std::endl;
        if (episodes == roundLength) warmedUp = resident;
        if (episodes >= roundLength) highest = std::max(highest, resident);
    }
    const double final = ResidentMegabytes();
    std::cout << episodes << " episodes in " << ticks << " passes; resident memory after the warm-up round "
              << warmedUp << " MB, highest " << highest << " MB, at the end " << final << " MB\n";
    EXPECT_LT(final, warmedUp * (1 + GROWTH_LIMIT)) << "resident memory grew after the warm-up";
}
