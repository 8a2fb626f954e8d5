/*
 * Passes game events on to the Firebase SDK object it owns, once that object reports its
 * dependencies as available. Init starts the check, OnDependenciesChecked sets _isInitialized on
 * success, and LogEvent drops events until then. The purchase, item and ad methods all go through
 * LogEvent, so that one test covers them.
 */
#include "services/analytics/FirebaseAnalytics.h"

#include "engine/Ref.h"
#include "services/core/IGameLogger.h"

namespace services {

FirebaseAnalytics::FirebaseAnalytics(std::unique_ptr<IFirebaseAnalyticsSdk> sdk) : _sdk(std::move(sdk)) {}

void FirebaseAnalytics::Init(IGameLogger* logger) {
    BaseAnalyticsService::Init(logger);
    // No SDK object is handled like a missing one; _isInitialized stays false, which keeps
    // LogEvent from using the null pointer.
    if (!_sdk) {
        OnDependenciesChecked(FirebaseDependencyStatus::UnavailableMissing);
        return;
    }
    // The answer may come after this service is destroyed, so the callback holds a Ref and tests
    // it instead of capturing this.
    engine::Ref<FirebaseAnalytics> self(this);
    _sdk->CheckAndFixDependenciesAsync([self](FirebaseDependencyStatus status) {
        if (FirebaseAnalytics* service = self.Get()) service->OnDependenciesChecked(status);
    });
}

void FirebaseAnalytics::OnDependenciesChecked(FirebaseDependencyStatus status) {
    if (status == FirebaseDependencyStatus::Available) {
        _app = _sdk->DefaultAppName();
        _isInitialized = true;
        if (Logger()) Logger()->Log("Firebase successfully initialized");
        return;
    }
    const std::string message =
        "Could not resolve all Firebase dependencies: " + std::string(DependencyStatusName(status));
    // Missing means this device or build has no Firebase at all (the desktop): a fact, not a fault.
    if (status == FirebaseDependencyStatus::UnavailableMissing) {
        if (Logger()) Logger()->Log("[FirebaseAnalytics]. " + message);
        return;
    }
    LogError(message);
}

void FirebaseAnalytics::LogEvent(const std::string& category, const std::string& action, const std::string& value) {
    if (!_isInitialized) return;
    // The category becomes the event's name and the action its parameter: StartPurchase("gems")
    // sends event "Billing" with "StartPurchase" = "gems".
    _sdk->LogEvent(category, action, value);
}

void FirebaseAnalytics::StartPurchase(const std::string& productId) { LogEvent("Billing", "StartPurchase", productId); }

void FirebaseAnalytics::FinishPurchase(const std::string& productId) {
    LogEvent("Billing", "SuccessFinishPurchase", productId);
}

void FirebaseAnalytics::ShowBuyItemWindow(const std::string& itemNameKey) {
    LogEvent("Items", "BuyItemShowWindow", itemNameKey);
}

// The amount is not sent, as an event carries a single text parameter.
void FirebaseAnalytics::BuyItem(const std::string& itemNameKey, int) {
    LogEvent("Items", "BuyItemComplete", itemNameKey);
}

void FirebaseAnalytics::ShowAd(const std::string& adReward) { LogEvent("Ads", "ShowAds", adReward); }

}  // namespace services
