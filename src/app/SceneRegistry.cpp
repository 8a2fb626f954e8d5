/*
 * Registers a builder for each scene and picks the scene the program opens with. The menu and
 * level builders place the initializer before they build their content, so a run can begin in
 * either kind of scene; the editor is built without it.
 */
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
#include "screens/scenes/MenuLook.h"
#include "rules/Scene.h"

namespace app {

// The editor's builder copies the levels folder by value, so it does not depend on the options
// object still existing when it runs.
void RegisterScenes(engine::Runtime& runtime, const AppOptions& options) {
    runtime.GetInput().Focus().SetRing(menulook::SlicedArt("ui/focus_ring.svg", 34), 0.06f);
    runtime.RegisterScene(SceneIndex(Scene::Home), "Home", [] {
        PlaceInitializer();
        BuildHomeScene();
    });
    runtime.RegisterScene(SceneIndex(Scene::WorldSelection), "WorldSelection", [] {
        PlaceInitializer();
        BuildWorldScene();
    });
    runtime.RegisterScene(SceneIndex(Scene::LevelSelection), "LevelSelection", [] {
        PlaceInitializer();
        BuildLevelSelectScene();
    });
    runtime.RegisterScene(SceneIndex(Scene::Level), "Level", [] {
        PlaceInitializer();
        BuildLevelScene();
    });
    // The level editor: only the command line leads here.
    runtime.RegisterScene(SceneIndex(Scene::LevelEditor), "LevelEditor",
                          [levelsDir = options.levelsDir] { BuildEditorScene({.levelsDir = levelsDir}); });
    StartAutoPlayIfAsked(options);
    StartScriptedTapsIfAsked(options);
}

int FirstScene(const AppOptions& options) {
    if (options.editor) return SceneIndex(Scene::LevelEditor);
    // A menu scene asked for opens once the game has started on the home screen (see ScriptedTaps).
    const bool level = ChooseStartDaily(options.daily) || ChooseStartLevel(options.level);
    // The daily choice is tried first, and the level is not looked at if it succeeds. A requested
    // scene wins over both: with a level and scene 2 given, the run opens Home and ScriptedTaps
    // moves on from there.
    return SceneIndex(level && !options.scene ? Scene::Level : Scene::Home);
}

}  // namespace app
