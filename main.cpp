#include "Application.h"
#include "MyGame.h"

int main(int, char**)
{
    CApplication app;
    CMyGame game;
    // The loop needs a window and an OpenGL context: without them there is nothing to run.
    if (!app.OpenWindow(900, 700, "Rozizod")) return 1;
    app.Run(&game);
    return 0;
}
