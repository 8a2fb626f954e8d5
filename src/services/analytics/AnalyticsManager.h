#pragma once
// Fans every analytics call out to the configured services. A service that fails is logged and
// the next one is still called; nothing leaves the manager.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/analytics/AnalyticsService.h"

namespace services {

class IGameLogger;

class AnalyticsManager : public engine::Component {
public:
    ~AnalyticsManager() override;
    static AnalyticsManager* Instance() { return _instance; }

    // Configuration: candidate services in call order, and whether every event is also logged.
    void SetServices(std::vector<engine::Ref<BaseAnalyticsService>> services) { _services = std::move(services); }
    void SetUseEventsLogging(bool useEventsLogging) { _useEventsLogging = useEventsLogging; }

    virtual void Init(IGameLogger* logger);

    // Integer values go out as decimal text.
    void LogEvent(const std::string& category, const std::string& action, int value) {
        LogEvent(category, action, static_cast<int64_t>(value));
    }
    void LogEvent(const std::string& category, const std::string& action, int64_t value);
    void LogEvent(const std::string& category, const std::string& action, const std::string& value);
    void LogEvent(const std::string& category, const std::string& action, const char* value) {
        LogEvent(category, action, std::string(value));
    }
    void StartPurchase(const std::string& productId);
    void FinishPurchase(const std::string& productId);
    void ShowBuyItemWindow(const std::string& itemNameKey);
    void BuyItem(const std::string& itemNameKey, int amount);
    void ShowAdEvent(const std::string& adPlace);

    bool IsInitialized() const { return _isInitialized; }
    std::vector<BaseAnalyticsService*> ActiveServices() const;

    void Awake() override;
    void OnDestroy() override;

private:
    // False (after logging) when the manager has not been initialised.
    bool CheckInitialized();
    void ForEachService(std::string_view operation, const std::function<void(BaseAnalyticsService&)>& call);
    void Log(std::string_view message);
    void LogError(std::string_view message);

    static inline AnalyticsManager* _instance = nullptr;
    std::vector<engine::Ref<BaseAnalyticsService>> _services;
    bool _useEventsLogging = false;
    std::vector<engine::Ref<BaseAnalyticsService>> _activeServices;
    bool _isInitialized = false;
    IGameLogger* _logger = nullptr;
    std::string _tag = "AnalyticsManager";
};

}  // namespace services
