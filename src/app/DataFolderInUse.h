#pragma once
// A second game started on a data folder another game holds: the player is told in a window, in their
// language, and the run ends with its own exit code; headless, the engine's log line says it.
#include "engine/Runtime.h"

namespace app {

constexpr int EXIT_DATA_FOLDER_IN_USE = 4;

// Shows the message (a window run only) and returns EXIT_DATA_FOLDER_IN_USE.
int TellDataFolderInUse(engine::Runtime& runtime);

}  // namespace app
