#include "app/GameApp.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/DataFolderInUse.h"
#include "app/PlatformServicesTemplate.h"
#include "app/SceneRegistry.h"
#include "engine/Log.h"
#include "engine/RasterCache.h"
#include "engine/Runtime.h"

namespace app {
namespace {
// Rasters of the art kept between runs: beside the data of a --data-dir run, else in the user's cache folder.
std::string RasterCacheFolder(const AppOptions& options) {
#ifdef __EMSCRIPTEN__
    (void)options;
    return {};  // no disk to keep them on
#else
    if (!options.dataDir.empty()) return (std::filesystem::path(options.dataDir) / "cache" / "rasters").string();
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return (std::filesystem::path(xdg) / "hexfit" / "rasters").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".cache" / "hexfit" / "rasters").string();
    return {};
#endif
}
}  // namespace

engine::RuntimeOptions GameRuntimeOptions(const AppOptions& options) {
    engine::RuntimeOptions ro;
    ro.headless = options.headless;
    ro.width = options.width;
    ro.height = options.height;
    ro.fitWindowToScreen = !options.sizeGiven;
    ro.windowIcon = "art/ui/app_icon.svg";
    ro.title = "Hexfit";
    ro.dataDir = options.dataDir;
    ro.organisation = "Hexfit";
    ro.application = "Hexfit";
    ro.seed = options.seed;
    return ro;
}

bool StartGame(engine::Runtime& runtime, const AppOptions& options) {
    if (!runtime.Init()) return false;
    engine::RasterCache::Instance().SetFolder(RasterCacheFolder(options));
    RegisterScenes(runtime, options);
    runtime.LoadSceneNow(FirstScene(options));
    // The application object exists now but has not started: the aids join its services in time.
    AddDevelopmentAids(options);
    return true;
}

int RunGame(const AppOptions& options) {
    engine::Runtime runtime(GameRuntimeOptions(options));
    if (!StartGame(runtime, options)) return runtime.DataFolderInUse() ? TellDataFolderInUse(runtime) : 1;
    const int code = runtime.Run(options.frames);
    if (!options.screenshot.empty() && !runtime.SaveScreenshot(options.screenshot)) return 1;
    return code;
}

}  // namespace app
