/*
 * Writes the game to stored preferences and loads it back without losing a save that cannot be
 * read. SaveGameToString turns the caller's dictionary into Base64 text, and SaveGameToPreferences
 * stores that text with a check value. TryLoadGameFromPreferences verifies the text and passes it
 * to TryLoadGame, which hands the dictionary to the caller's action. The two directions share
 * _storedSaveUnreadable: while it is set, saving is refused, so an unreadable save with no backup
 * is not overwritten.
 */
#include "services/saving/GameSavingLogic.h"

#include <exception>

#include "engine/Hash.h"
#include "engine/Preferences.h"
#include "rules/input/Utf8Rules.h"
#include "rules/save/Base64.h"
#include "rules/save/DictionaryJson.h"

namespace services {

namespace {

// C++ exceptions carry no stack trace; the line says so instead of leaving a gap.
constexpr std::string_view NO_STACK_TRACE = "unavailable";

}  // namespace

std::string PreferencesSaveStorage::GetString(const std::string& key) { return _preferences.GetString(key); }

void PreferencesSaveStorage::SetString(const std::string& key, const std::string& value) {
    _preferences.SetString(key, value);
}

// The writer thread commits it; a failure there is retried and reported by the store itself.
bool PreferencesSaveStorage::Flush() {
    _preferences.SaveInBackground();
    // True means the write was handed over, not that it is on disk, so with this storage the
    // failed-flush branch in SaveGameToPreferences is not taken.
    return true;
}

bool PreferencesSaveStorage::IsUnreadable(const std::string& key) {
    return _preferences.UnreadableKeys().count(key) != 0;
}

std::optional<std::string> PreferencesSaveStorage::KeepAside(const std::string& key, const std::string& prefix) {
    // Names held by unreadable rows count as taken too, so a new backup does not replace an older
    // damaged one.
    const std::string name = engine::Preferences::StampedName(prefix, [this](const std::string& candidate) {
        return _preferences.HasKey(candidate) || _preferences.UnreadableKeys().count(candidate) != 0;
    });
    if (!_preferences.CopyStoredRow(key, name)) return std::nullopt;
    return name;
}

// FNV-1a as 16 hex digits: every step is one-to-one in the byte it takes, so any one changed
// character changes the value.
std::string GameSavingLogic::CheckValueOf(std::string_view saveString) {
    static constexpr char HEX[] = "0123456789abcdef";
    uint64_t value = engine::hash::OfText(saveString);
    std::string text(16, '0');
    // Takes four bits at a time from the low end and fills the text from the right, so leading
    // zeros remain: 0x1f gives fourteen zeros and then "1f". The result is compared as text on
    // loading, so a change of format would make existing check values mismatch.
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = HEX[value & 0xF];
    return text;
}

GameSavingLogic::GameSavingLogic(IGameLogger* logger, std::unique_ptr<ISaveStorage> storage)
    : _logger(logger), _storage(std::move(storage)) {}

void GameSavingLogic::Log(std::string_view message) const {
    if (_logger) _logger->Log("[" + _tag + "]. " + std::string(message));
}

void GameSavingLogic::LogError(std::string_view message) const {
    if (_logger) _logger->LogError("[" + _tag + "]. " + std::string(message));
}

void GameSavingLogic::LogException(std::string_view prefix, std::string_view message) const {
    std::string line(prefix);
    line += message;
    line += ". Stacktrace: ";
    line += NO_STACK_TRACE;
    LogError(line);
}

std::string GameSavingLogic::SaveGameToString(const SaveAction& saveToDictionaryAction) {
    // Starts as null, so a missing action ends at the object check below with an empty text.
    SaveDictionary data;
    try {
        if (saveToDictionaryAction) data = saveToDictionaryAction();
    } catch (const std::exception& e) {
        LogException("Save exception: ", e.what());
        return {};
    } catch (...) {
        LogException("Save exception: ", "unknown error");
        return {};
    }
    if (!data.is_object() || data.empty()) {
        Log("Save data is null or empty");
        return {};
    }
    std::string json;
    try {
        json = DictionaryJson::Write(data);
    } catch (const std::exception& e) {
        LogException("Save exception. Json.Serialize. Message: ", e.what());
        return {};
    }
    if (json.empty()) {
        LogError("Json is empty");
        return {};
    }
    // The JSON text is pure ASCII, so it is its own UTF-8.
    std::string saveString = Base64::Encode(json);
    Log("Finish SaveGame to string");
    return saveString;
}

bool GameSavingLogic::SaveGameToPreferences(const std::string& saveString) {
    if (saveString.empty()) {
        Log("Skip saving because data is empty.");
        return false;
    }
    // Set by a load that could neither read the stored save nor keep a copy of it. Writing now
    // would replace the only copy.
    if (_storedSaveUnreadable) {
        Log("Skip saving because loading is failed.");
        return false;
    }
    if (!_storage) {
        LogError("No stored preferences; the game is not saved");
        return false;
    }
    _storage->SetString(SAVE_KEY, saveString);
    // Must be stored together with the save. A new save beside an old check value would fail
    // verification on the next load and be set aside.
    _storage->SetString(CHECK_KEY, CheckValueOf(saveString));
    if (!_storage->Flush()) {
        LogError("Stored preferences could not be written; the save is retried with the next one");
        return false;
    }
    return true;
}

bool GameSavingLogic::TryLoadGameFromPreferences(const LoadAction& loadAction) {
    if (!_storage) {
        // Without storage there is no telling whether a saved game exists; treat it as unreadable.
        LogError("No stored preferences; the saved game cannot be read");
        _storedSaveUnreadable = true;
        return false;
    }
    // Cleared for each load, so the key names only a backup made by this one.
    _keptBackupKey.clear();
    if (_storage->IsUnreadable(SAVE_KEY)) {
        LogError("The stored save is not a text");
        // Once a copy exists the original may be overwritten, so saving stays allowed although
        // this load failed.
        _storedSaveUnreadable = !KeepStoredSaveAside();
        return false;
    }
    const std::string text = _storage->GetString(SAVE_KEY);
    Log("Json: " + text);
    // Having no save, as on a first start, counts as a successful load, and the action is not
    // called.
    if (text.empty()) {
        Log("Save data is empty");
        _storedSaveUnreadable = false;
        return true;
    }
    // A save without a check value is accepted and goes on to decoding; only a value that is
    // present and differs is rejected.
    if (const std::string check = _storage->GetString(CHECK_KEY); !check.empty() && check != CheckValueOf(text)) {
        LogError("The stored save does not match its check value: it was changed or damaged on disk");
        _storedSaveUnreadable = !KeepStoredSaveAside();
        return false;
    }
    const bool loaded = TryLoadGame(text, loadAction);
    // The copy is attempted only after a failed load. Loaded gives false, failed but kept gives
    // false, and failed without a copy gives true, which blocks saving.
    _storedSaveUnreadable = !loaded && !KeepStoredSaveAside();
    return loaded;
}

bool GameSavingLogic::KeepStoredSaveAside() {
    const std::optional<std::string> key = _storage->KeepAside(SAVE_KEY, BACKUP_KEY_PREFIX);
    if (!key) {
        LogError("The stored save could not be kept aside; saving is skipped for this run");
        return false;
    }
    _keptBackupKey = *key;
    LogError("The stored save could not be read; it is kept as '" + *key + "' and saving goes on");
    return true;
}

bool GameSavingLogic::TryLoadGame(std::string_view base64SaveJson, const LoadAction& loadAction) {
    const auto saveJson = Base64::Decode(base64SaveJson);
    if (!saveJson) {
        LogException("Load exception: ", "The saved text is not valid Base64");
        return false;
    }
    // Checked before parsing, so damaged bytes are reported as an encoding failure rather than as
    // missing data.
    if (!Utf8Rules::IsValid(*saveJson)) {
        LogException("Load exception: ", "The saved text is not valid UTF-8");
        return false;
    }
    if (saveJson->empty()) {
        LogError("saveJson is empty");
        return false;
    }
    const auto data = DictionaryJson::Read(*saveJson);
    // An empty object passes and reaches the action, although SaveGameToString does not produce
    // one.
    if (!data || !data->is_object()) {
        Log("data is null");
        return false;
    }
    try {
        // An exception from the action makes the load fail, but whatever the action changed before
        // throwing is not undone here.
        if (loadAction) loadAction(*data);
    } catch (const std::exception& e) {
        LogException("Load exception: ", e.what());
        return false;
    } catch (...) {
        LogException("Load exception: ", "unknown error");
        return false;
    }
    Log("Loading progress finished");
    return true;
}

}  // namespace services
