#pragma once
// One analytics back end. The analytics manager hands every game event to each active service,
// which maps it to its own event model.
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace services {

class IGameLogger;

class BaseAnalyticsService : public engine::Component {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { _isOn = isOn; }

    virtual std::string ServiceName() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual void LogEvent(const std::string& category, const std::string& action, const std::string& value) = 0;
    virtual void Init(IGameLogger* logger);
    virtual void StartPurchase(const std::string& productId) = 0;
    virtual void FinishPurchase(const std::string& productId) = 0;
    virtual void ShowBuyItemWindow(const std::string& itemNameKey) = 0;
    virtual void BuyItem(const std::string& itemNameKey, int amount) = 0;
    virtual void ShowAd(const std::string& adReward) = 0;

protected:
    void LogError(std::string_view message);
    IGameLogger* Logger() const { return _logger; }

private:
    bool _isOn = true;
    IGameLogger* _logger = nullptr;
    std::string _tag;
};

}  // namespace services
