#include "Game.h"
#include "Pointer.h"
#include <GL/gl.h>

const char* ModeName(int mode)
{
    static const char* const names[] = {"menu", "running", "paused", "gameover", "exit"};
    return mode >= MODE_MENU && mode <= MODE_EXIT ? names[mode] : "unknown";
}

CGame::CGame()
    : height(0), width(0), renderer(nullptr), gameMode(MODE_MENU), gameTime(0), keyState(nullptr), input(nullptr),
      noticeEnds(0), noticeInScreenshots(true)
{
}

CGame::~CGame()
{
    ShowMouse();
}

void CGame::NewGame()
{
    gameMode = MODE_MENU;
    ResetTime();
    OnDisplayMenu();
}

void CGame::StartGame()
{
    gameMode = MODE_RUNNING;
    OnStartGame();
}

void CGame::GameOver()
{
    gameMode = MODE_GAMEOVER;
    OnGameOver();
    ShowMouse();
}

bool CGame::IsLButtonDown() const
{
    return Input().IsLButtonDown();
}

void CGame::ShowMouse()
{
    ShowPointer();
}

void CGame::HideMouse()
{
    HidePointer();
}

void CGame::SaveModelView()
{
    renderer->SaveModelView();
}

CVector CGame::ScreenToFloor(int x, int y)
{
    return renderer->ScreenToFloor(x, y);
}

CVector CGame::WorldToScreen(const CVector& v)
{
    return renderer->WorldToScreen(v);
}

void CGame::DrawAxes(bool show)
{
    if (!show) return;
    glLineWidth(3);
    glBegin(GL_LINES);
    glNormal3f(0, 1, 0);
    glColor3f(1, 0, 0);
    glVertex3f(0, 3, 0);
    glVertex3f(150, 3, 0);
    glColor3f(0, 1, 0);
    glVertex3f(0, 3, 0);
    glVertex3f(0, 150, 0);
    glColor3f(0, 0, 1);
    glVertex3f(0, 3, 0);
    glVertex3f(0, 3, 150);
    glEnd();
}

void CGame::DispatchEvent(const SDL_Event& event)
{
    keyState = Input().KeyState();
    const uint16_t h = static_cast<uint16_t>(height);
    switch (event.type) {
    case SDL_ACTIVEEVENT:
        if (event.active.state == SDL_APPACTIVE) {
            if (event.active.gain) OnRestore();
            else OnMinimize();
        }
        break;
    case SDL_KEYDOWN:
        OnKeyDown(event.key.keysym.sym, event.key.keysym.mod, event.key.keysym.unicode);
        break;
    case SDL_KEYUP:
        OnKeyUp(event.key.keysym.sym, event.key.keysym.mod, event.key.keysym.unicode);
        break;
    case SDL_MOUSEMOTION: {
        const SDL_MouseMotionEvent& m = event.motion;
        OnMouseMove(m.x, h - m.y, m.xrel, m.yrel, m.state & 1, m.state & 4, m.state & 2);
        break;
    }
    case SDL_MOUSEBUTTONDOWN: {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.button == SDL_BUTTON_LEFT) OnLButtonDown(b.x, h - b.y);
        else if (b.button == SDL_BUTTON_MIDDLE) OnMButtonDown(b.x, h - b.y);
        else if (b.button == SDL_BUTTON_RIGHT) OnRButtonDown(b.x, h - b.y);
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.button == SDL_BUTTON_LEFT) OnLButtonUp(b.x, h - b.y);
        else if (b.button == SDL_BUTTON_MIDDLE) OnMButtonUp(b.x, h - b.y);
        else if (b.button == SDL_BUTTON_RIGHT) OnRButtonUp(b.x, h - b.y);
        break;
    }
    case SDL_VIDEORESIZE:
        OnResize(event.resize.w, event.resize.h);
        break;
    case SDL_VIDEOEXPOSE:
        OnExpose();
        break;
    default:
        break;
    }
}

void CGame::ShowNotice(const std::string& text, bool inScreenshots)
{
    notice = text;
    noticeEnds = SDL_GetTicks() + NOTICE_MS;
    noticeInScreenshots = inScreenshots;
}

std::string CGame::Notice() const
{
    if (notice.empty() || SDL_GetTicks() >= noticeEnds) return std::string();
    return notice;
}
