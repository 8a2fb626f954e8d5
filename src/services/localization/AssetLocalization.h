#pragma once
// Localization over our localization asset system: the tables are read from the assets when the
// component is created, and the start-up language follows the system's locale.
#include <set>
#include <string>
#include <string_view>

#include "services/localization/Localization.h"
#include "services/localization/LocalizationAssets.h"

namespace engine {
class Resources;
}

namespace services {

class AssetLocalization : public Localization {
public:
    std::string LocalizeText(std::string_view key) override;
    void SelectLanguageCode(std::string_view languageCode) override;
    std::string CurrentLanguageCode() const override { return _assets.CurrentLanguage(); }
    engine::Event<const std::string&>& LanguageChangedEvent() override { return _assets.LanguageChangedEvent; }

    LocalizationAssets& Assets() { return _assets; }
    // Replaces the tables with those under the given resources and applies the start-up language again.
    void LoadTables(const engine::Resources& resources);

    void Awake() override;

private:
    std::string Tag() const { return "[" + ClassName() + "]. "; }

    LocalizationAssets _assets;
    // Terms already reported missing, so a label redrawn every frame logs once.
    std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace services
