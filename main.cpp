#include "Application.h"
#include "DataLookup.h"
#include "Display.h"
#include "MyGame.h"
#include "Options.h"
#include <iostream>

// Exit statuses: 0 played or answered --help/--version, 1 could not start, 2 bad command line.
int main(int argc, char** argv)
{
    const ParsedOptions parsed = ParseOptions(argc, argv);
    if (!parsed.Ok()) {
        std::cerr << "rozizod: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << VersionText() << "\n";
        return 0;
    }
    std::string error;
    if (!EnterGameData(options.dataDir, error)) {
        std::cerr << error;
        return 1;
    }
    if (!DisplayAvailable()) {
        std::cerr << NO_DISPLAY_MESSAGE << "\n";
        return 1;
    }
    CApplication app;
    app.audio = !options.nosound;
    CMyGame game;
    // The loop needs a window and an OpenGL context: without them there is nothing to run.
    const bool opened = options.fullscreen ? app.OpenFullScreen(900, 700) : app.OpenWindow(900, 700, "Rozizod");
    if (!opened) return 1;
    app.Run(&game);
    return 0;
}
