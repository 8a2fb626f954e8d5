#pragma once
// Saving and loading the whole game as one text: the save dictionary as JSON, as UTF-8, as Base64,
// kept in stored preferences under "save". A load that fails leaves that text alone for the rest
// of the run, so a damaged save is never overwritten with a fresh game.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "rules/save/Dictionary.h"
#include "services/core/IGameLogger.h"

namespace engine {
class Preferences;
}

// Where the saved text lives; stored preferences in the game, anything in tests and tools.
class ISaveStorage {
public:
    virtual ~ISaveStorage() = default;
    // Empty when the key is absent.
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Writes to storage at once; false when that failed.
    virtual bool Flush() = 0;
};

class PreferencesSaveStorage final : public ISaveStorage {
public:
    explicit PreferencesSaveStorage(engine::Preferences& preferences) : _preferences(preferences) {}
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool Flush() override;

private:
    engine::Preferences& _preferences;
};

class GameSavingLogic {
public:
    static constexpr const char* SAVE_KEY = "save";
    using SaveAction = std::function<SaveDictionary()>;
    using LoadAction = std::function<void(const SaveDictionary&)>;

    // The logger may be null (nothing is logged); without storage nothing is read or written.
    GameSavingLogic(IGameLogger* logger, std::unique_ptr<ISaveStorage> storage);

    // The saved text of the dictionary the action returns, or empty text.
    std::string SaveGameToString(const SaveAction& saveToDictionaryAction);
    // Stores the text under "save" and flushes. False when nothing was stored.
    bool SaveGameToPreferences(const std::string& saveString);
    // True for a fresh game (nothing stored) and for a stored text that loaded.
    bool TryLoadGameFromPreferences(const LoadAction& loadAction);
    // Loads a saved text from any source (stored preferences, cloud).
    bool TryLoadGame(std::string_view base64SaveJson, const LoadAction& loadAction);

private:
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;
    void LogException(std::string_view prefix, std::string_view message) const;

    IGameLogger* _logger;
    std::unique_ptr<ISaveStorage> _storage;
    std::string _tag = "GameSavingLogic";
    // Set when the stored text could not be loaded: it must survive until the next start.
    bool _storedSaveUnreadable = false;
};
