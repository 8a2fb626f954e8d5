#pragma once
// The consent notice's state: whether the player has accepted it (stored, so it shows once per installation),
// and the two documents it links to, opened in the system browser.
#include <string>
#include <string_view>

#include "engine/Component.h"

class IGameLogger;
namespace engine {
class Preferences;
}

class GdprManager : public engine::Component {
public:
    static constexpr const char* SHOWN_KEY = "gdpr_shown";
    // The documents on the makers' site; settings (PlatformSettings) of these names may override them.
    static constexpr const char* PRIVACY_POLICY_URL = "https://hexfit.example/projects/privacy_policy";
    static constexpr const char* TERMS_OF_USE_URL = "https://hexfit.example/projects/terms_of_use";
    static constexpr const char* PRIVACY_POLICY_SETTING = "privacy_policy_url";
    static constexpr const char* TERMS_OF_USE_SETTING = "terms_of_use_url";

    ~GdprManager() override;
    // The first GdprManager created.
    static GdprManager* Instance() { return _instance; }

    // Configuration: addresses used instead of the built-in ones when not empty.
    void SetOverridenUrls(std::string privacyPolicyUrl, std::string termsOfUseUrl);
    // Reads the overrides from the settings that are set (Init does this).
    void ApplySettings();
    // Stored preferences to use instead of the runtime's (tools and tests).
    void UsePreferences(engine::Preferences* preferences) { _preferences = preferences; }

    void Init(IGameLogger* logger);
    bool IsShown() const { return _isShown; }
    void Accept();
    void OpenPrivacyPolicyUrl();
    void OpenTermsOfUseUrl();

    void Awake() override;

private:
    void OpenUrl(const std::string& overriden, std::string_view builtIn, std::string_view nullMessage);
    void LogError(std::string_view message) const;
    engine::Preferences* StoredPreferences() const;

    static inline GdprManager* _instance = nullptr;
    std::string _overridenPrivacyPolicyUrl;
    std::string _overridenTermsOfUseUrl;
    IGameLogger* _logger = nullptr;
    std::string _tag;
    bool _isShown = false;
    engine::Preferences* _preferences = nullptr;
};
