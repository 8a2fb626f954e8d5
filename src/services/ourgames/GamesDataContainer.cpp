/*
 * Parses the catalogue text into the list of games to show. Size, syntax and shape are checked in
 * that order, and each failure is logged and ends the load with false. The list is swapped in only
 * after every entry was read, so a failed load leaves Games as it was.
 */
#include "services/ourgames/GamesDataContainer.h"

#include <fmt/format.h>

#include <stdexcept>
#include <typeinfo>

#include "rules/input/InputLimitRules.h"
#include "rules/input/JsonReadRules.h"
#include "services/core/IGameLogger.h"
#include "services/saving/DictionaryExtensions.h"

namespace services {

GamesDataContainer::GamesDataContainer(std::string ownGameName, IGameLogger* logger, std::string tag)
    : _ownGameName(std::move(ownGameName)), _logger(logger), _tag(std::move(tag)) {}

bool GamesDataContainer::LoadFromText(const std::string& text) {
    if (text.empty()) {
        LogError("saveJson is empty");
        return false;
    }
    // Checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > InputLimitRules::CATALOGUE_TEXT_BYTES) {
        LogError("The catalogue is refused: " +
                 InputLimitRules::TooLargeMessage("it", text.size(), InputLimitRules::CATALOGUE_TEXT_BYTES));
        return false;
    }
    try {
        const std::optional<SaveDictionary> parsed = JsonReadRules::ParseOrdered(text);
        if (!parsed) {
            LogError("Load exception: the catalogue is not valid JSON or nests too deep. Stacktrace: unavailable");
            return false;
        }
        const SaveDictionary& data = *parsed;
        if (!data.is_object()) {
            LogError("data is null");
            return false;
        }
        std::vector<GameData> games;
        // A missing count reads as 0, so the load then succeeds with no games.
        const int32_t count = DictionaryExtensions::GetInt(data, GAMES_COUNT_KEY, 0);
        for (int32_t i = 0; i < count; ++i) {
            const std::string key = fmt::format("Game{0}", i);
            const auto entry = data.find(key);
            // The entries must have no gaps: with a count of 3, a missing Game1 fails the whole
            // load even if Game2 is there. The exception is caught below.
            if (entry == data.end())
                throw std::out_of_range("The given key '" + key + "' was not present in the catalogue.");
            GameData game = GameData::FromDictionary(*entry);
            if (game.GameName != _ownGameName && !game.AndroidUrl.empty()) games.push_back(std::move(game));
        }
        Games = std::move(games);
    } catch (const std::exception& e) {
        // C++ exceptions carry no stack trace; the exception's type stands in for it.
        LogError(std::string("Load exception: ") + e.what() + ". Stacktrace: " + typeid(e).name());
        return false;
    }
    Log("Loading is finished");
    // Never set back to false, so OurGamesManager makes a new container for each load.
    IsSuccessLoaded = true;
    return true;
}

void GamesDataContainer::Log(std::string_view message) const {
    if (_logger) _logger->Log("[" + _tag + "]. " + std::string(message));
}

void GamesDataContainer::LogError(std::string_view message) const {
    if (_logger) _logger->LogError("[" + _tag + "]. " + std::string(message));
}

}  // namespace services
