#include "Application.h"
#include "Log.h"
#include <GL/gl.h>
#include <SDL_mixer.h>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sstream>

static const uint32_t WINDOW_FLAGS = SDL_OPENGL | SDL_HWSURFACE | SDL_ASYNCBLIT | SDL_HWPALETTE;

CApplication::CApplication()
    : game(nullptr), screen(nullptr), renderer(new CRenderer), height(0), width(0), fps(30), gameTime(0),
      audio(true), seed(static_cast<uint32_t>(time(nullptr))), firstFrame(true), quit(false), period(1000.0 / 30),
      startTicks(0), frameCount(0), tickCount(0), input(nullptr), frameWait(true), timing(nullptr),
      screenshotWanted(false)
{
}

CApplication::~CApplication()
{
    delete renderer;
}

bool CApplication::OpenWindow(uint16_t w, uint16_t h, std::string caption)
{
    width = w;
    height = h;
    return StartSDL() && Open(WINDOW_FLAGS, &caption);
}

bool CApplication::OpenFullScreen(uint16_t w, uint16_t h)
{
    width = w;
    height = h;
    return StartSDL() && Open(WINDOW_FLAGS | SDL_FULLSCREEN, nullptr);
}

// SDL must be up before the desktop size can be asked.
bool CApplication::OpenFullScreenDesktop()
{
    if (!StartSDL()) return false;
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    width = static_cast<uint16_t>(info->current_w);
    height = static_cast<uint16_t>(info->current_h);
    std::ostringstream line;
    line << "Screen: " << width << "x" << height;
    LogLine(line.str());
    return Open(WINDOW_FLAGS | SDL_FULLSCREEN, nullptr);
}

bool CApplication::StartSDL()
{
    const uint32_t subsystems = audio ? SDL_INIT_EVERYTHING : SDL_INIT_EVERYTHING & ~SDL_INIT_AUDIO;
    if (SDL_Init(subsystems) == -1) {
        LogLine(std::string(" Error: SDL not initialized: ") + SDL_GetError());
        return false;
    }
    return true;
}

// The steps every open variant shares once SDL is up and the size is known.
bool CApplication::Open(uint32_t flags, const std::string* caption)
{
    screen = SDL_SetVideoMode(width, height, 16, flags);
    if (!screen) {
        LogLine(" Error: Video not initialized");
        return false;
    }
    atexit(SDL_Quit);
    if (caption) SDL_WM_SetCaption(caption->c_str(), caption->c_str());
    renderer->SetSize(width, height);
    renderer->InitGL();
    renderer->Setup2D();
    if (audio) Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048);
    LogLine("Initializing VUDI engine v1.7..ok");
    return true;
}

bool CApplication::Run(CGame* g)
{
    if (g) g->SetRenderer(renderer);
    auto loadingScreen = std::make_unique<CTexture>();
    ShowLoadingScreen(*loadingScreen);
    if (!g) return false;
    srand(seed);
    Begin(g);
    if (timing) timing->Start();
    while (!quit && !Input().AtEnd()) {
        const CPassTimes::Clock::time_point passStart = CPassTimes::Clock::now();
        RunPass();
        if (timing) {
            glFinish();
            timing->AddPass(passStart);
        }
        if (frameWait) WaitForFrameSlot();
        SDL_GL_SwapBuffers();
        frameCount += 1;
    }
    if (timing) timing->Stop();
    game->OnTerminate();
    // Its texture goes while the context still exists.
    loadingScreen.reset();
    EndSession();
    return true;
}

// Textures destroyed after this skip their GL call (there is no context any more); the audio
// device is closed so that a window opened later in the process gets a working mixer.
void CApplication::EndSession()
{
    while (Mix_QuerySpec(nullptr, nullptr, nullptr) > 0) Mix_CloseAudio();
    SDL_Quit();
}

void CApplication::ShowLoadingScreen(CTexture& picture)
{
    if (!picture.Load("images/LoadingScreen.bmp", 1)) return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    picture.Draw(width / 2, height / 2);
    SDL_GL_SwapBuffers();
}

void CApplication::Begin(CGame* g)
{
    firstFrame = true;
    quit = false;
    screenshotWanted = false;
    period = 1000.0 / fps;
    game = g;
    game->SetInput(input);
    game->SetRenderer(renderer);
    game->SetSize(width, height);
    renderer->SaveModelView();
    game->OnInitialize();
    gameTime = 0;
    startTicks = GetTicks();
    frameCount = 0;
    tickCount = 0;
}

void CApplication::RunPass()
{
    if (game->IsGameOverMode()) {
        gameTime = 0;
        tickCount = 0;
        game->SetTime(0);
    }
    if (game->IsExitMode()) quit = true;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!game->IsMenuMode()) RenderScene();
    DispatchEvents();
    if (firstFrame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapBuffers();
        firstFrame = false;
        game->OnDisplayMenu();
    }
    const bool ticks = game->IsRunning() || game->IsMenuMode();
    if (ticks) UpdateTick();
    DrawOverlay();
    if (screenshotWanted) SaveScreenshot();
    if (screenshotNotices) ShowScreenshotNotice(screenshotNotices());
    Input().EndPass(*game, ticks);
}

void CApplication::RenderScene()
{
    renderer->Setup3D();
    glScalef(0.01f, 0.01f, 0.01f);
    renderer->SaveModelView();
    game->OnRender3D(renderer);
    renderer->SaveModelView();
}

void CApplication::DispatchEvents()
{
    SDL_Event event;
    while (Input().PollEvent(event)) {
        if (IsScreenshotKey(event)) {
            screenshotWanted = screenshotWanted || event.type == SDL_KEYDOWN;
            continue;
        }
        game->DispatchEvent(event);
        if (event.type == SDL_QUIT) {
            quit = true;
            break;
        }
    }
    Input().EndEvents();
}

void CApplication::UpdateTick()
{
    const CPassTimes::Clock::time_point tickStart = CPassTimes::Clock::now();
    tickCount += 1;
    gameTime = static_cast<uint32_t>(tickCount * period);
    game->SetTime(static_cast<int>(gameTime));
    game->OnUpdate();
    if (timing) timing->AddTick(tickStart);
}

void CApplication::DrawOverlay()
{
    renderer->Setup2D();
    const bool lighting = glIsEnabled(GL_LIGHTING);
    if (lighting) glDisable(GL_LIGHTING);
    game->OnDraw(renderer);
    if (lighting) glEnable(GL_LIGHTING);
}

void CApplication::SaveScreenshot()
{
    screenshotWanted = false;
    if (screenshotSaver) ShowScreenshotNotice(screenshotSaver(ReadFrame(width, height)));
}

void CApplication::ShowScreenshotNotice(const std::string& notice)
{
    if (!notice.empty()) game->ShowNotice(notice);
}

void CApplication::WaitForFrameSlot()
{
    const uint32_t target = static_cast<uint32_t>(frameCount * period + startTicks);
    if (target < GetTicks()) frameCount = static_cast<uint32_t>((GetTicks() - startTicks) / period);
    while (GetTicks() < target) SDL_Delay(1);
}
