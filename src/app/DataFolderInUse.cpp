#include "app/DataFolderInUse.h"

#include <SDL.h>

#include <string>

#include "app/NoticeWindow.h"
#include "engine/Log.h"
#include "services/localization/LocalizationAssets.h"

using namespace services;

namespace app {

int TellDataFolderInUse(engine::Runtime& runtime) {
    if (runtime.IsHeadless()) return EXIT_DATA_FOLDER_IN_USE;
    LocalizationAssets assets;
    assets.Load(runtime.Assets());
    assets.ApplyStartupLanguage();
    const auto term = [&assets](const char* key) {
        const auto text = assets.Translate(key);
        return text && !text->empty() ? std::string(*text) : std::string(key);
    };
    const Notice notice{runtime.Options().title, term("Standard/DataFolderInUse"), term("Common/Ok")};
    if (ShowNotice(notice, runtime.Assets().Root() + "/fonts")) return EXIT_DATA_FOLDER_IN_USE;
    // Without the game's faces or a window of our own, SDL's box still says it (in the X server's fonts).
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, notice.title.c_str(), notice.text.c_str(), nullptr) != 0)
        engine::Log::Error(std::string("The message could not be shown: ") + SDL_GetError());
    return EXIT_DATA_FOLDER_IN_USE;
}

}  // namespace app
