// The engine object that owns the window, the OpenGL context, the audio device and the
// renderer, and runs a game in a fixed-rate loop of 30 passes per second.
#pragma once
#include "Game.h"
#include "Renderer.h"
#include "Texture.h"
#include <SDL.h>
#include <cstdint>
#include <string>

class CApplication
{
public:
    CGame* game;
    SDL_Surface* screen;
    CRenderer* renderer;
    uint16_t height;
    uint16_t width;
    uint16_t fps;
    uint32_t gameTime;
    // Whether opening starts SDL's audio and the mixer's device (true by default). Without them every
    // sound load fails and every play, pause or stop does nothing.
    bool audio;

    CApplication();
    ~CApplication();
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    bool OpenWindow(uint16_t width, uint16_t height, std::string caption);
    bool OpenFullScreen(uint16_t width, uint16_t height);
    bool OpenFullScreenDesktop();

    // Runs the main loop until the window is closed or the game enters MODE_EXIT;
    // false only when `game` is null.
    bool Run(CGame* game);
    uint32_t GetTicks() const { return SDL_GetTicks(); }

    // The loop's pieces, public so that tests can step a game pass by pass without the frame wait.
    // Begin: stores the game, sizes it, initialises it and zeroes the clocks.
    void Begin(CGame* game);
    // One pass up to the swap: render 3D, dispatch events, first-pass menu, update tick, 2D overlay.
    void RunPass();
    // Whether a pass has decided that the loop ends after it.
    bool Finished() const { return quit; }

private:
    bool firstFrame;
    bool quit;
    double period;
    uint32_t startTicks;
    uint32_t frameCount;
    uint32_t tickCount;

    bool StartSDL();
    bool Open(uint32_t flags, const std::string* caption);
    void EndSession();
    // Draws "images/LoadingScreen.bmp" centred, when it loads, into `picture`, which the caller keeps
    // until the loop ends.
    void ShowLoadingScreen(CTexture& picture);
    void RenderScene();
    void DispatchEvents();
    void UpdateTick();
    void DrawOverlay();
    void WaitForFrameSlot();
};
