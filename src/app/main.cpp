// Hexfit: the game's entry point.
#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::ParseAppOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    return app::RunGame(*options);
}
