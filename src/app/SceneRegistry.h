#pragma once
#include "app/AppOptions.h"

namespace engine {
class Runtime;
}

namespace app {

// The scenes in build order: 0 home, 1 world selection, 2 level selection, 3 level; the editor after them.
void RegisterScenes(engine::Runtime& runtime, const AppOptions& options);
int FirstScene(const AppOptions& options);

}  // namespace app
