#pragma once
// The localization asset system: the translation tables of every language, the current language and
// the rule that picks the language at start-up. Screens translate their static labels through it and
// listen to LanguageChangedEvent to redraw them when the player switches language.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "services/localization/TranslationTable.h"

namespace engine {
class Resources;
}

namespace services {

class LocalizationAssets {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE = "en";
    static constexpr std::string_view FOLDER = "localization";
    static constexpr std::string_view LANGUAGE_LIST_FILE = "languages.txt";

    // Reads the language list and the table of each listed language from the resources. Every problem
    // (missing file, bad line) is returned; what could be read stays usable.
    std::vector<TranslationIssue> Load(const engine::Resources& resources);

    TranslationTable& Table() { return _table; }
    const TranslationTable& Table() const { return _table; }
    const std::vector<std::string>& Languages() const { return _table.Languages(); }

    const std::string& CurrentLanguage() const { return _currentLanguage; }
    // Switches to a loaded language; an unknown code changes nothing and returns false, so a stale
    // stored code cannot turn every text into "???". Raises LanguageChangedEvent on a real change.
    bool SetCurrentLanguage(std::string_view languageCode);

    // The text of a term in the current language, as stored (possibly empty); nothing when missing.
    std::optional<std::string_view> Translate(std::string_view term) const;

    // Start-up rule: the first of the system's preferred locales (most preferred first, "de_DE",
    // "pt-BR", "zh" ...) whose language has a table; otherwise English.
    static std::string ChooseStartupLanguage(const std::vector<std::string>& preferredLocales,
                                             const std::vector<std::string>& availableLanguages);
    // The system's preferred locales; empty when the platform cannot tell.
    static std::vector<std::string> SystemPreferredLocales();
    // ChooseStartupLanguage over the system's locales and the loaded languages, then switches to it.
    void ApplyStartupLanguage();

    engine::Event<const std::string&> LanguageChangedEvent;

private:
    TranslationTable _table;
    std::string _currentLanguage{DEFAULT_LANGUAGE};
};

}  // namespace services
