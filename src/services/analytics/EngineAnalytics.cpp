/*
 * Maps game events onto the engine's analytics module. Purchases are marked Premium and item-shop
 * events Soft, which keeps the two apart in the same standard events.
 */
#include "services/analytics/EngineAnalytics.h"

namespace services {

void EngineAnalytics::LogEvent(const std::string& category, const std::string& action, const std::string& value) {
    // Category "Shop" with action "Open" is sent as "Shop_Open". A missing module counts as
    // NotInitialized and is reported below, while the other methods skip the call silently.
    const EngineAnalyticsResult result = _module ? _module->CustomEvent(category + "_" + action, {{"value", value}})
                                                 : EngineAnalyticsResult::NotInitialized;
    if (result != EngineAnalyticsResult::Ok)
        LogError("VexoAnalytics is not send. Reason: " + std::string(ResultName(result)));
}

void EngineAnalytics::StartPurchase(const std::string& productId) {
    if (_module) _module->StoreItemClick(EngineStoreType::Premium, productId);
}

void EngineAnalytics::FinishPurchase(const std::string& productId) {
    // The amount is fixed at 1 for a purchase; BuyItem passes on the caller's amount.
    if (_module) _module->ItemAcquired(EngineAcquisitionType::Premium, "Success", 1, productId);
}

void EngineAnalytics::ShowBuyItemWindow(const std::string& itemNameKey) {
    if (_module) _module->StoreItemClick(EngineStoreType::Soft, itemNameKey);
}

void EngineAnalytics::BuyItem(const std::string& itemNameKey, int amount) {
    if (_module) _module->ItemAcquired(EngineAcquisitionType::Soft, "Success", amount, itemNameKey);
}

void EngineAnalytics::ShowAd(const std::string& adReward) {
    if (_module) _module->AdStart(true, adReward);
}

}  // namespace services
