#pragma once
#include "app/AppOptions.h"
#include "engine/Runtime.h"

namespace app {

// The engine's settings for the game under these options (the window, or headless; the data folder; the seed).
engine::RuntimeOptions GameRuntimeOptions(const AppOptions& options);
// Starts the engine, registers the scenes, loads the first one and joins the development aids; false when the
// engine cannot start. Shared by the desktop program and the page.
bool StartGame(engine::Runtime& runtime, const AppOptions& options);

// Starts the engine, registers the scenes, runs the game until it quits (or the frame budget ends).
int RunGame(const AppOptions& options);

}  // namespace app
