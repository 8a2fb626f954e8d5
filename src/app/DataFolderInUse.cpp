#include "app/DataFolderInUse.h"

#include <SDL.h>

#include <string>

#include "engine/Log.h"
#include "services/localization/LocalizationAssets.h"

using namespace services;

namespace app {
namespace {
constexpr const char* TERM = "Standard/DataFolderInUse";
}  // namespace

int TellDataFolderInUse(engine::Runtime& runtime) {
    if (runtime.IsHeadless()) return EXIT_DATA_FOLDER_IN_USE;
    LocalizationAssets assets;
    assets.Load(runtime.Assets());
    assets.ApplyStartupLanguage();
    const auto text = assets.Translate(TERM);
    const std::string message = text && !text->empty() ? std::string(*text) : std::string(TERM);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, runtime.Options().title.c_str(), message.c_str(),
                                 nullptr) != 0)
        engine::Log::Error(std::string("The message could not be shown: ") + SDL_GetError());
    return EXIT_DATA_FOLDER_IN_USE;
}

}  // namespace app
