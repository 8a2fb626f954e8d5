#pragma once
// The consent notice's state: whether the player has accepted it (stored, so it shows once per installation),
// and the two documents it links to: opened in the system browser when an address is set, otherwise the
// texts this build ships, shown in the game.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "services/consent/LegalDocuments.h"

namespace engine {
class Preferences;
}

namespace services {

class IGameLogger;

class GdprManager : public engine::Component {
public:
    static constexpr const char* SHOWN_KEY = "gdpr_shown";
    // No built-in web addresses: the shipped texts are the documents. Settings (PlatformSettings) of these
    // names may set an address to open instead.
    static constexpr const char* PRIVACY_POLICY_URL = "";
    static constexpr const char* TERMS_OF_USE_URL = "";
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

    // Shows a shipped document in the game (the user interface sets this).
    void SetDocumentViewer(std::function<void(LegalDocument)> viewer) { _documentViewer = std::move(viewer); }

    void Init(IGameLogger* logger);
    bool IsShown() const { return _isShown; }
    void Accept();
    void OpenPrivacyPolicyUrl();
    void OpenTermsOfUseUrl();

    void Awake() override;

private:
    void Open(LegalDocument document, const std::string& overriden, std::string_view builtIn,
              std::string_view nullMessage);
    void LogError(std::string_view message) const;
    engine::Preferences* StoredPreferences() const;

    static inline GdprManager* _instance = nullptr;
    std::string _overridenPrivacyPolicyUrl;
    std::string _overridenTermsOfUseUrl;
    IGameLogger* _logger = nullptr;
    std::string _tag;
    bool _isShown = false;
    engine::Preferences* _preferences = nullptr;
    std::function<void(LegalDocument)> _documentViewer;
};

}  // namespace services
