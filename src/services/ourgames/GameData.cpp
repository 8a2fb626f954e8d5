/*
 * Turns one catalogue entry into a GameData, with an empty default for each text. ImageSprite
 * stays null here, because OurGamesManager fills it once the picture is decoded.
 */
#include "services/ourgames/GameData.h"

#include "services/saving/DictionaryExtensions.h"

namespace services {

GameData GameData::FromDictionary(const SaveDictionary& data) {
    using namespace DictionaryExtensions;
    GameData game;
    if (!data.is_object()) return game;
    game.GameName = GetString(data, GAME_NAME_KEY, "");
    game.ImagePath = GetString(data, IMAGE_PATH_KEY, "");
    game.AndroidUrl = GetString(data, ANDROID_URL_KEY, "");
    game.IosUrl = GetString(data, IOS_URL_KEY, "");
    return game;
}

}  // namespace services
