#pragma once
// The catalogue of the makers' other games, read from its JSON document: "GamesCount" entries under the keys
// "Game0", "Game1", …. This game itself and games without an Android store page are left out.
#include <string>
#include <string_view>
#include <vector>

#include "services/ourgames/GameData.h"

namespace services {

class IGameLogger;

class GamesDataContainer {
public:
    static constexpr const char* GAMES_COUNT_KEY = "GamesCount";

    GamesDataContainer(std::string ownGameName, IGameLogger* logger, std::string tag);

    // False (with the reason in the log) when the text is empty, no JSON object, or lacks an entry.
    bool LoadFromText(const std::string& text);

    std::vector<GameData> Games;
    bool IsSuccessLoaded = false;

private:
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    std::string _ownGameName;
    IGameLogger* _logger;
    std::string _tag;
};

}  // namespace services
