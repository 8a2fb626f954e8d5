#include "app/SceneRegistry.h"

#include "app/ApplicationTemplate.h"
#include "app/AutoPlay.h"
#include "app/EditorScene.h"
#include "app/HomeScene.h"
#include "app/LevelScene.h"
#include "app/LevelSelectScene.h"
#include "app/ScriptedTaps.h"
#include "app/WorldScene.h"
#include "engine/Runtime.h"

namespace app {

void RegisterScenes(engine::Runtime& runtime, const AppOptions& options) {
    runtime.RegisterScene(0, "Home", [] {
        PlaceInitializer();
        BuildHomeScene();
    });
    runtime.RegisterScene(1, "WorldSelection", [] {
        PlaceInitializer();
        BuildWorldScene();
    });
    runtime.RegisterScene(2, "LevelSelection", [] {
        PlaceInitializer();
        BuildLevelSelectScene();
    });
    runtime.RegisterScene(3, "Level", [] {
        PlaceInitializer();
        BuildLevelScene();
    });
    // The level editor: only the command line leads here.
    runtime.RegisterScene(EDITOR_SCENE, "LevelEditor",
                          [levelsDir = options.levelsDir] { BuildEditorScene({.levelsDir = levelsDir}); });
    StartAutoPlayIfAsked(options);
    StartScriptedTapsIfAsked(options);
}

int FirstScene(const AppOptions& options) {
    if (options.editor) return EDITOR_SCENE;
    // A menu scene asked for opens once the game has started on the home screen (see ScriptedTaps).
    return ChooseStartLevel(options.level) && !options.scene ? 3 : 0;
}

}  // namespace app
