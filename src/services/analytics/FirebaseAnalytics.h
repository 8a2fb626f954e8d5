#pragma once
// Analytics through Firebase: each game event becomes a Firebase event named after its category
// with one text parameter. Events before the SDK's dependency check succeeds are dropped.
#include <memory>
#include <string>

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/FirebaseAnalyticsSdk.h"

namespace services {

class FirebaseAnalytics : public BaseAnalyticsService {
public:
    explicit FirebaseAnalytics(std::unique_ptr<IFirebaseAnalyticsSdk> sdk);

    std::string ServiceName() const override { return "Firebase Analytics"; }
    bool IsAvailable() const override { return true; }
    void Init(IGameLogger* logger) override;
    void LogEvent(const std::string& category, const std::string& action, const std::string& value) override;
    void StartPurchase(const std::string& productId) override;
    void FinishPurchase(const std::string& productId) override;
    void ShowBuyItemWindow(const std::string& itemNameKey) override;
    void BuyItem(const std::string& itemNameKey, int amount) override;
    void ShowAd(const std::string& adReward) override;

    bool IsInitialized() const { return _isInitialized; }

private:
    void OnDependenciesChecked(FirebaseDependencyStatus status);

    std::unique_ptr<IFirebaseAnalyticsSdk> _sdk;
    std::string _app;  // the SDK's default application object, once ready
    bool _isInitialized = false;
};

}  // namespace services
