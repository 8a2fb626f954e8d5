#include "services/localization/AssetLocalization.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace services {

void AssetLocalization::Awake() {
    Localization::Awake();
    if (auto* runtime = engine::Runtime::Instance())
        LoadTables(runtime->Assets());
    else
        engine::Log::Error(Tag() + "No runtime; translation tables not loaded");
}

void AssetLocalization::LoadTables(const engine::Resources& resources) {
    // The event keeps its subscribers: only the tables are replaced.
    _assets.Table() = TranslationTable{};
    _reportedMissing.clear();
    for (const auto& issue : _assets.Load(resources)) engine::Log::Warning(Tag() + issue.ToString());
    _assets.ApplyStartupLanguage();
    engine::Log::Info(Tag() + "Start-up language: " + _assets.CurrentLanguage());
}

std::string AssetLocalization::LocalizeText(std::string_view key) {
    // None of our languages is written right to left and no text is filled in here, so the
    // translation is used as stored.
    const auto text = _assets.Translate(key);
    if (text && !text->empty()) return std::string(*text);
    std::string reportKey = _assets.CurrentLanguage() + "/" + std::string(key);
    if (_reportedMissing.insert(reportKey).second)
        engine::Log::Warning(Tag() + "No text for '" + std::string(key) + "' in '" + _assets.CurrentLanguage() + "'");
    return MISSING_TEXT;
}

void AssetLocalization::SelectLanguageCode(std::string_view languageCode) {
    if (!_assets.SetCurrentLanguage(languageCode))
        engine::Log::Error(Tag() + "Unknown language code '" + std::string(languageCode) + "'; keeping '" +
                           _assets.CurrentLanguage() + "'");
}

}  // namespace services
