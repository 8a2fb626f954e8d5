/*
 * Routes static lookups to one shared instance and carries the player's language choice from one
 * run to the next through the preferences. SetLanguageCode switches first and then writes the
 * code; PostStartGame reads it back and switches without writing. Both leave the switch itself to
 * the subclass's SelectLanguageCode.
 */
#include "services/localization/Localization.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace services {

Localization::~Localization() {
    // Destroying a second localization must not clear the pointer to the first, which Localize
    // still uses.
    if (_instance == this) _instance = nullptr;
}

void Localization::Awake() {
    if (!_instance) _instance = this;
}

std::string Localization::Localize(std::string_view key) {
    return _instance ? _instance->LocalizeText(key) : std::string(MISSING_TEXT);
}

std::string Localization::NoInternetAvailableMessage() { return LocalizeText(_predefineKey.NoInternetAvailableKey); }

std::string Localization::LongTimeNotificationMessage() { return LocalizeText(_predefineKey.LongTimeNotificationKey); }

// Preferences given through UsePreferences win over the runtime's; null means neither exists,
// which both callers log.
engine::Preferences* Localization::StoredPreferences() const {
    if (_preferences) return _preferences;
    if (auto* runtime = engine::Runtime::Instance()) return &runtime->Prefs();
    return nullptr;
}

void Localization::SetLanguageCode(std::string_view languageCode) {
    SelectLanguageCode(languageCode);
    if (auto* prefs = StoredPreferences())
        prefs->SetString(SAVE_KEY, std::string(languageCode));
    else
        engine::Log::Error("[" + ClassName() + "]. No stored preferences; language choice not remembered");
}

void Localization::PostStartGame() {
    auto* prefs = StoredPreferences();
    if (!prefs) {
        engine::Log::Error("[" + ClassName() + "]. No stored preferences; start-up language kept");
        return;
    }
    const std::string languageCode = prefs->GetString(SAVE_KEY, "");
    if (!languageCode.empty()) SelectLanguageCode(languageCode);
}

}  // namespace services
