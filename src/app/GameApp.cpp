#include "app/GameApp.h"

#include "app/PlatformServicesTemplate.h"
#include "app/SceneRegistry.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace app {

int RunGame(const AppOptions& options) {
    engine::RuntimeOptions ro;
    ro.headless = options.headless;
    ro.width = options.width;
    ro.height = options.height;
    ro.title = "Hexfit";
    ro.dataDir = options.dataDir;
    ro.organisation = "Hexfit";
    ro.application = "Hexfit";
    ro.seed = options.seed;
    engine::Runtime runtime(ro);
    if (!runtime.Init()) return 1;

    RegisterScenes(runtime, options);
    runtime.LoadSceneNow(FirstScene(options));
    // The application object exists now but has not started: the aids join its services in time.
    AddDevelopmentAids(options);
    const int code = runtime.Run(options.frames);
    if (!options.screenshot.empty() && !runtime.SaveScreenshot(options.screenshot)) return 1;
    return code;
}

}  // namespace app
