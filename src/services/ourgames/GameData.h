#pragma once
// One game of the makers' catalogue: its catalogue name, the path of its picture (on the server and in the
// local cache), its store pages, and the picture once it is loaded.
#include <string>

#include "engine/Sprite.h"
#include "rules/save/Dictionary.h"

namespace services {

struct GameData {
    static constexpr const char* GAME_NAME_KEY = "GameName";
    static constexpr const char* IMAGE_PATH_KEY = "ImagePath";
    static constexpr const char* ANDROID_URL_KEY = "AndroidUrl";
    static constexpr const char* IOS_URL_KEY = "IosUrl";

    std::string GameName;
    std::string ImagePath;
    std::string AndroidUrl;
    std::string IosUrl;
    // The whole picture, pivot in the centre; null until loaded.
    engine::SpritePtr ImageSprite;

    // Every field a text, empty when missing; a value that is no dictionary gives an empty entry.
    static GameData FromDictionary(const SaveDictionary& data);
};

}  // namespace services
