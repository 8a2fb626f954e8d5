#pragma once
// Analytics through the engine's analytics module: each game event becomes a custom event named
// category_action with the value as its one parameter; store, item and ad calls use the module's
// standard events.
#include <memory>

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/EngineAnalyticsModule.h"

namespace services {

class EngineAnalytics : public BaseAnalyticsService {
public:
    explicit EngineAnalytics(std::unique_ptr<IEngineAnalyticsModule> module) : _module(std::move(module)) {}

    std::string ServiceName() const override { return "Vexo Analytics"; }
    bool IsAvailable() const override { return true; }
    void LogEvent(const std::string& category, const std::string& action, const std::string& value) override;
    void StartPurchase(const std::string& productId) override;
    void FinishPurchase(const std::string& productId) override;
    void ShowBuyItemWindow(const std::string& itemNameKey) override;
    void BuyItem(const std::string& itemNameKey, int amount) override;
    void ShowAd(const std::string& adReward) override;

private:
    std::unique_ptr<IEngineAnalyticsModule> _module;
};

}  // namespace services
