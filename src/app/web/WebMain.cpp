// The browser's entry point: the page address gives the development aids, the browser's frame callback
// runs the frames (no loop of our own, no sleeping), and the stored data lives on IndexedDB (pre.js).
#include <emscripten.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/PageQuery.h"
#include "app/web/WebBench.h"
#include "services/audio/AudioManager.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

using namespace services;

namespace {

// clang-format off
EM_JS(char*, PageSearchText, (), {
    const text = (typeof location !== 'undefined' && location.search) ? location.search : "";
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

std::string PageSearch() {
    char* text = PageSearchText();
    std::string copy = text ? text : "";
    free(text);
    return copy;
}

// The one runtime of the page lives from main() until the game quits.
std::unique_ptr<engine::Runtime>& PageRuntime() {
    static std::unique_ptr<engine::Runtime> runtime;
    return runtime;
}

void RunFrame() {
    auto& runtime = PageRuntime();
    if (!runtime || runtime->QuitRequested()) return;
    app::web::RunTimedFrame(*runtime);
    // A tab may be closed at any moment: every stored preference goes to the browser's store in the frame it
    // changed in, not only with the next save of the game.
    if (runtime->Prefs().HasUnsavedChanges()) runtime->Prefs().SaveInBackground();
    if (!runtime->QuitRequested()) return;
    // The game has told its components (quit); what is left is to keep the data and stop the frames. The
    // runtime stays: the page shows its last frame, and its GL context goes with the page.
    runtime->Prefs().Save();
    emscripten_cancel_main_loop();
    const int code = runtime->ExitCode();
    engine::Log::Info("Game ended with exit code " + std::to_string(code));
    EM_ASM(
        {
            if (Module.hexfitEnded) Module.hexfitEnded($0);
        },
        code);
}

}  // namespace

extern "C" {

// The page is hidden (another tab, the home screen) or closed: the game saves as when its window loses the
// focus, and what is stored goes to the browser's store while the page may still run.
EMSCRIPTEN_KEEPALIVE void hexfit_page_hidden(int hidden) {
    auto& runtime = PageRuntime();
    if (!runtime || runtime->QuitRequested()) return;
    runtime->SetApplicationPaused(hidden != 0);
    if (hidden) {
        runtime->Prefs().Save();
        engine::platform::PersistStoredData();
    }
}

// A file the page brought after the start is in place. A face makes every text lay itself out again, so only a
// face's arrival asks for that; music joins the tracks.
EMSCRIPTEN_KEEPALIVE void hexfit_file_arrived(const char* path) {
    auto& runtime = PageRuntime();
    if (!runtime || !path) return;
    const std::string_view file(path);
    if (file.ends_with(".ttf")) {
        runtime->Text().FontFilesArrived();
    } else if (file.ends_with(".ogg")) {
        if (AudioManager* audio = AudioManager::Instance()) audio->LoadMusicTracks();
    }
}
}

int main() {
    const app::PageQueryArguments query = app::ArgumentsFromPageQuery(PageSearch());
    for (const std::string& name : query.ignored) engine::Log::Warning("Page parameter ignored: " + name);
    std::vector<std::string> words{"hexfit"};
    words.insert(words.end(), query.arguments.begin(), query.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    int exitCode = 0;
    auto options = app::ParseAppOptions(static_cast<int>(argv.size()), argv.data(), exitCode);
    if (!options) return exitCode;

    // The page's layout gives the canvas its size; SDL follows it (and the pixel ratio) from here on.
    auto& runtime = PageRuntime();
    runtime = std::make_unique<engine::Runtime>(app::GameRuntimeOptions(*options));
    if (!app::StartGame(*runtime, *options)) return 1;
    // 0: at the browser's display rate (requestAnimationFrame); main returns and the page keeps running.
    emscripten_set_main_loop(RunFrame, 0, 0);
    return 0;
}
