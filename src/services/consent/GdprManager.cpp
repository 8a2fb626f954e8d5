/*
 * Remembers whether the consent notice was accepted and opens the two legal documents. Init reads
 * the address settings and the stored flag; Accept sets the flag in memory and in the preferences.
 * Both document methods go through Open, which chooses between the browser and the in-game viewer.
 */
#include "services/consent/GdprManager.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "services/core/IGameLogger.h"
#include "services/platform/PlatformSettings.h"

namespace services {

GdprManager::~GdprManager() {
    if (_instance == this) _instance = nullptr;
}

void GdprManager::Awake() {
    if (!_instance) _instance = this;
}

// Init applies the settings over these addresses, while a call after Init replaces what the
// settings gave.
void GdprManager::SetOverridenUrls(std::string privacyPolicyUrl, std::string termsOfUseUrl) {
    _overridenPrivacyPolicyUrl = std::move(privacyPolicyUrl);
    _overridenTermsOfUseUrl = std::move(termsOfUseUrl);
}

void GdprManager::ApplySettings() {
    // A setting wins over the configured address; an absent one leaves it.
    if (auto url = PlatformSettings::Find(PRIVACY_POLICY_SETTING)) _overridenPrivacyPolicyUrl = *url;
    if (auto url = PlatformSettings::Find(TERMS_OF_USE_SETTING)) _overridenTermsOfUseUrl = *url;
}

engine::Preferences* GdprManager::StoredPreferences() const {
    if (_preferences) return _preferences;
    if (auto* runtime = engine::Runtime::Instance()) return &runtime->Prefs();
    return nullptr;
}

void GdprManager::Init(IGameLogger* logger) {
    _logger = logger;
    _tag = "GdprManager";
    ApplySettings();
    const engine::Preferences* prefs = StoredPreferences();
    // Only a stored 1 counts as accepted; without preferences the notice counts as not yet
    // accepted.
    _isShown = prefs && prefs->GetInt(SHOWN_KEY, 0) == 1;
}

void GdprManager::Accept() {
    // Set before storing, so the acceptance holds for this run even when there is nowhere to keep
    // it.
    _isShown = true;
    if (engine::Preferences* prefs = StoredPreferences())
        prefs->SetInt(SHOWN_KEY, 1);
    else
        LogError("No stored preferences; the accepted notice is not remembered");
}

void GdprManager::OpenPrivacyPolicyUrl() {
    Open(LegalDocument::PrivacyPolicy, _overridenPrivacyPolicyUrl, PRIVACY_POLICY_URL, "Privacy policy url is null");
}

void GdprManager::OpenTermsOfUseUrl() {
    Open(LegalDocument::TermsOfUse, _overridenTermsOfUseUrl, TERMS_OF_USE_URL, "Terms Of Use url is null");
}

// The override is used when it is not empty, otherwise the built-in address. With neither, the
// viewer shows the document, and nullMessage is logged only if no viewer is set.
void GdprManager::Open(LegalDocument document, const std::string& overriden, std::string_view builtIn,
                       std::string_view nullMessage) {
    const std::string address = overriden.empty() ? std::string(builtIn) : overriden;
    if (address.empty()) {
        if (_documentViewer)
            _documentViewer(document);
        else
            LogError(nullMessage);
        return;
    }
    // A missing runtime and a refused address end in the same error, which names the address.
    auto* runtime = engine::Runtime::Instance();
    // Only web addresses reach the browser.
    if (!runtime || !runtime->OpenUrl(address)) LogError("Could not open '" + address + "'");
}

void GdprManager::LogError(std::string_view message) const {
    // The tag is empty until Init, so errors logged earlier use the literal name.
    const std::string line = "[" + (_tag.empty() ? std::string("GdprManager") : _tag) + "]. " + std::string(message);
    if (_logger)
        _logger->LogError(this, line);
    else
        engine::Log::Error(line);
}

}  // namespace services
