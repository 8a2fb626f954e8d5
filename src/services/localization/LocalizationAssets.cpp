/*
 * Fills the translation table from resource files and decides which loaded language is current.
 * Load goes from the language list to one table per code and gathers problems on the way.
 * ApplyStartupLanguage matches the system's locales against the loaded languages, so it has to run
 * after Load. Translate looks in the current language alone, without falling back to another.
 */
#include "services/localization/LocalizationAssets.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/Resources.h"

namespace services {

namespace {

// "de_DE.UTF-8" → "de", "zh-Hans" → "zh", "C" → "c".
std::string LanguageOfLocale(std::string_view locale) {
    // Without a separator the search gives npos, and substr then takes the whole string.
    const size_t end = locale.find_first_of("_-.@");
    std::string language(locale.substr(0, end));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

std::string ResourcePath(std::string_view file) {
    return std::string(LocalizationAssets::FOLDER) + "/" + std::string(file);
}

}  // namespace

std::vector<TranslationIssue> LocalizationAssets::Load(const engine::Resources& resources) {
    std::vector<TranslationIssue> issues;
    const std::string listPath = ResourcePath(LANGUAGE_LIST_FILE);
    const auto listText = resources.ReadText(listPath, TranslationTable::MAX_TABLE_BYTES);
    if (!listText) {
        issues.push_back({listPath, 0, "language list not found"});
        return issues;
    }
    const auto codes = TranslationTable::ParseLanguageList(*listText, listPath, issues);
    for (const auto& code : codes) {
        const std::string tablePath = ResourcePath(code + ".txt");
        std::string tooLarge;
        // An oversized table is told apart through tooLarge, which is tested first so that it
        // isn't reported as "not found".
        const auto tableText = resources.ReadText(tablePath, TranslationTable::MAX_TABLE_BYTES, &tooLarge);
        if (!tooLarge.empty()) {
            issues.push_back({tablePath, 0, tooLarge});
            continue;
        }
        if (!tableText) {
            issues.push_back({tablePath, 0, "table of language '" + code + "' not found"});
            continue;
        }
        // Nothing clears _table beforehand, so a second Load on the same object adds languages and
        // overwrites texts.
        auto tableIssues = _table.LoadLanguage(code, *tableText, tablePath);
        issues.insert(issues.end(), tableIssues.begin(), tableIssues.end());
    }
    return issues;
}

bool LocalizationAssets::SetCurrentLanguage(std::string_view languageCode) {
    if (!_table.HasLanguage(languageCode)) return false;
    if (_currentLanguage == languageCode) return true;
    // Stored before the event is raised, so a listener that calls Translate already gets the new
    // language.
    _currentLanguage = std::string(languageCode);
    LanguageChangedEvent.Invoke(_currentLanguage);
    return true;
}

// The view points into the table's own string; copy it before loading tables again.
std::optional<std::string_view> LocalizationAssets::Translate(std::string_view term) const {
    return _table.Find(_currentLanguage, term);
}

std::string LocalizationAssets::ChooseStartupLanguage(const std::vector<std::string>& preferredLocales,
                                                      const std::vector<std::string>& availableLanguages) {
    // With locales "fr_CA", "de_DE" and tables "en", "de", "fr" finds no table and "de" is
    // returned.
    for (const auto& locale : preferredLocales) {
        const std::string language = LanguageOfLocale(locale);
        if (std::find(availableLanguages.begin(), availableLanguages.end(), language) != availableLanguages.end())
            return language;
    }
    return std::string(DEFAULT_LANGUAGE);
}

std::vector<std::string> LocalizationAssets::SystemPreferredLocales() {
    std::vector<std::string> locales;
#if SDL_VERSION_ATLEAST(2, 0, 14)
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // The array ends with an entry whose language is null; country may be null in any entry.
        for (const SDL_Locale* l = list; l->language; ++l) {
            std::string locale = l->language;
            if (l->country) locale += std::string("_") + l->country;
            locales.push_back(std::move(locale));
        }
        SDL_free(list);
    }
#endif
    return locales;
}

void LocalizationAssets::ApplyStartupLanguage() {
    SetCurrentLanguage(ChooseStartupLanguage(SystemPreferredLocales(), Languages()));
}

}  // namespace services
