#pragma once
// Saving and loading the whole game as one text: the save dictionary as JSON, as UTF-8, as Base64,
// kept in stored preferences under "save", its check value under "save.check". A stored save that cannot be loaded is first copied,
// untouched, under a backup key ("save.backup-<UTC time>"); then saving goes on as usual. Only when
// that copy cannot be written is the stored save left alone by skipping every save of the run.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rules/save/Dictionary.h"
#include "services/core/IGameLogger.h"

namespace engine {
class Preferences;
}

namespace services {

// Where the saved text lives; stored preferences in the game, anything in tests and tools.
class ISaveStorage {
public:
    virtual ~ISaveStorage() = default;
    // Empty when the key is absent.
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Hands what was set to storage (stored preferences write it on their writer thread); false when
    // storage refused it.
    virtual bool Flush() = 0;
    // True when something is stored under the key that cannot be read as text.
    virtual bool IsUnreadable(const std::string&) { return false; }
    // Copies what is stored under `key`, as it is, to a new key starting with `prefix` and writes
    // it at once. The new key, or nothing when the copy failed.
    virtual std::optional<std::string> KeepAside(const std::string& key, const std::string& prefix) = 0;
};

class PreferencesSaveStorage final : public ISaveStorage {
public:
    explicit PreferencesSaveStorage(engine::Preferences& preferences) : _preferences(preferences) {}
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool Flush() override;
    bool IsUnreadable(const std::string& key) override;
    std::optional<std::string> KeepAside(const std::string& key, const std::string& prefix) override;

private:
    engine::Preferences& _preferences;
};

class GameSavingLogic {
public:
    static constexpr const char* SAVE_KEY = "save";
    static constexpr const char* BACKUP_KEY_PREFIX = "save.backup-";
    // Beside "save", written with it: a check value of the text, so a changed character is found. The
    // text itself stays as it was; a save without it (older versions) loads as before.
    static constexpr const char* CHECK_KEY = "save.check";
    static std::string CheckValueOf(std::string_view saveString);
    using SaveAction = std::function<SaveDictionary()>;
    using LoadAction = std::function<void(const SaveDictionary&)>;

    // The logger may be null (nothing is logged); without storage nothing is read or written.
    GameSavingLogic(IGameLogger* logger, std::unique_ptr<ISaveStorage> storage);

    // The saved text of the dictionary the action returns, or empty text.
    std::string SaveGameToString(const SaveAction& saveToDictionaryAction);
    // Stores the text under "save" and flushes. False when nothing was stored.
    bool SaveGameToPreferences(const std::string& saveString);
    // True for a fresh game (nothing stored) and for a stored text that loaded. On false, the
    // stored save has been kept under KeptBackupKey() when that could be done.
    bool TryLoadGameFromPreferences(const LoadAction& loadAction);
    // The backup key the unreadable stored save was copied to at this start, or empty.
    const std::string& KeptBackupKey() const { return _keptBackupKey; }
    // Loads a saved text from any source (stored preferences, cloud).
    bool TryLoadGame(std::string_view base64SaveJson, const LoadAction& loadAction);

private:
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;
    void LogException(std::string_view prefix, std::string_view message) const;
    // Copies the stored save aside; false when it could not be.
    bool KeepStoredSaveAside();

    IGameLogger* _logger;
    std::unique_ptr<ISaveStorage> _storage;
    std::string _tag = "GameSavingLogic";
    // Set when the stored text could not be loaded: it must survive until the next start.
    bool _storedSaveUnreadable = false;
    std::string _keptBackupKey;
};

}  // namespace services
