#pragma once
#include "app/AppOptions.h"

namespace app {

// Starts the engine, registers the scenes, runs the game until it quits (or the frame budget ends).
int RunGame(const AppOptions& options);

}  // namespace app
