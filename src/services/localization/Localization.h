#pragma once
// Turns terms into the current language's text, remembers the player's language choice and gives the
// framework its fixed messages. The first one created is the Instance; Localize works without one.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "services/core/CoreLocalizationInterfaces.h"
#include "services/localization/LocalizationInterface.h"
#include "services/localization/LocalizationPredefineKey.h"

namespace engine {
class Preferences;
}

namespace services {

class Localization : public engine::Component,
                     public ILocalization,
                     public ICoreLocalization,
                     public INotificationLocalization {
public:
    static constexpr const char* SAVE_KEY = "lang";
    // What a player sees for a term that has no text.
    static constexpr const char* MISSING_TEXT = "???";

    ~Localization() override;

    static Localization* Instance() { return _instance; }
    // The text of a term in the current language; "???" when there is no localization yet.
    static std::string Localize(std::string_view key);

    const LocalizationPredefineKey& PredefineKey() const override { return _predefineKey; }
    void SetPredefineKey(LocalizationPredefineKey predefineKey) { _predefineKey = std::move(predefineKey); }
    std::string NoInternetAvailableMessage() override;
    std::string LongTimeNotificationMessage() override;
    std::string LocalizeText(std::string_view key) override = 0;
    virtual void SelectLanguageCode(std::string_view languageCode) = 0;
    // Switches language and remembers the choice under "lang".
    virtual void SetLanguageCode(std::string_view languageCode);

    // Applies the stored language choice, if any; until then the start-up language holds.
    void PostStartGame();

    virtual std::string CurrentLanguageCode() const = 0;
    // Raised with the new code after the current language has changed.
    virtual engine::Event<const std::string&>& LanguageChangedEvent() = 0;

    // Stored preferences to use instead of the runtime's (tools and tests).
    void UsePreferences(engine::Preferences* preferences) { _preferences = preferences; }

    // Creation: the first localization becomes the Instance.
    void Awake() override;

protected:
    engine::Preferences* StoredPreferences() const;

private:
    static inline Localization* _instance = nullptr;
    LocalizationPredefineKey _predefineKey;
    engine::Preferences* _preferences = nullptr;
};

}  // namespace services
