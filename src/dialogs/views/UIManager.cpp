/*
 * Starts both controllers and turns service events into localised text, which goes out through
 * ShowSimpleMessage, the one virtual call a derived manager overrides to display it. Each message
 * takes its key from the localization's predefined keys, so without a localization it is logged
 * instead of shown. Init must come before the first message.
 */
#include "dialogs/views/UIManager.h"

#include <fmt/format.h>

#include "services/core/IGameLogger.h"
#include "services/localization/LocalizationInterface.h"
#include "services/store/PurchaseFailureTerms.h"

using namespace services;

UIManager::~UIManager() {
    // Only the registered manager clears the pointer; destroying another one leaves it in place.
    if (_instance == this) _instance = nullptr;
}

void UIManager::Awake() {
    // The first manager to wake stays the shared instance.
    if (!_instance) _instance = this;
}

void UIManager::Init(IGameLogger* logger, ILocalization* localization) {
    _logger = logger;
    _tag = ClassName();
    _localization = localization;
    // The logger and the localization are stored by now, because the controllers initialise the
    // views and a view may call back into this manager.
    if (_screenController) _screenController->Init(logger);
    if (_popupController) _popupController->Init(logger);
}

std::string UIManager::Localized(const std::string& key) const {
    if (!_localization) {
        LogError("No localization for '" + key + "'");
        // The key itself stands in for the text, so the caller still has something to use.
        return key;
    }
    return _localization->LocalizeText(key);
}

void UIManager::ShowAdIsNotLoaded() {
    if (_localization)
        ShowSimpleMessage(Localized(_localization->PredefineKey().AdIsNotLoadedKey));
    else
        LogError("No localization for the ad-not-loaded message");
}

void UIManager::ShowAdNeedWatchToEnd() {
    if (_localization)
        ShowSimpleMessage(Localized(_localization->PredefineKey().AdNeedWatchToEndKey));
    else
        LogError("No localization for the watch-to-the-end message");
}

void UIManager::ShowNoInternetAvailable() {
    if (_localization)
        ShowSimpleMessage(Localized(_localization->PredefineKey().NoInternetAvailableKey));
    else
        LogError("No localization for the no-internet message");
}

void UIManager::ShowOldProgressKept() {
    if (_localization)
        ShowSimpleMessage(Localized(_localization->PredefineKey().OldProgressKeptKey));
    else
        LogError("No localization for the old-progress-kept message");
}

void UIManager::ShowProgressNotKept() {
    if (_localization)
        ShowSimpleMessage(Localized(_localization->PredefineKey().ProgressNotKeptKey));
    else
        LogError("No localization for the progress-not-kept message");
}

void UIManager::ShowPurchaseIsFailed(const std::string& reason) {
    if (!_localization) {
        LogError("No localization for the purchase-failed message");
        return;
    }
    const std::string text = Localized(_localization->PredefineKey().PurchaseIsFailedKey);
    // The no-internet reason comes translated already; every other one is a name to translate here.
    const std::string noInternet = Localized(_localization->PredefineKey().NoInternetAvailableKey);
    // A reason equal to the translated no-internet text is used as it is; any other goes through
    // TermFor to a key and is then translated, since looking up finished text as a key would make
    // no sense.
    const std::string shownReason = reason == noInternet ? reason : Localized(PurchaseFailureTerms::TermFor(reason));
    std::string message;
    try {
        // The pattern is known only at run time, so a bad placeholder throws here instead of
        // failing the build. A text "Failed: {}" with the reason "Cancelled" becomes "Failed:
        // Cancelled".
        message = fmt::format(fmt::runtime(text), shownReason);
    } catch (const fmt::format_error& e) {
        // A translation with broken braces still tells the player something.
        LogError(std::string("Bad format text '") + text + "': " + e.what());
        message = text;
    }
    ShowSimpleMessage(message);
}

void UIManager::Log(const std::string& message) const {
    if (_logger) _logger->Log("[" + _tag + "]. " + message);
}

void UIManager::LogError(const std::string& message) const {
    if (_logger) _logger->LogError(this, "[" + _tag + "]. " + message);
}
