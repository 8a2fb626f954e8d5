#include "app/SceneRegistry.h"

#include "app/ApplicationTemplate.h"
#include "app/TitleScene.h"
#include "engine/Runtime.h"

namespace app {

void RegisterScenes(engine::Runtime& runtime, const AppOptions&) {
    runtime.RegisterScene(0, "Home", [] {
        PlaceInitializer();
        BuildTitleScene();
    });
}

int FirstScene(const AppOptions&) { return 0; }

}  // namespace app
