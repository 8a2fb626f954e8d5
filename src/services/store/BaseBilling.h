#pragma once
// The common part of the store services: the price-not-found text, the logger and the tagged log lines.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "services/store/IBaseBilling.h"

namespace services {

class BaseBilling : public engine::Component, public IBaseBilling {
public:
    void Init(IGameLogger* logger, const std::string& priceNotFoundText) override;

protected:
    const std::string& PriceNotFoundText() const { return _priceNotFoundText; }
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;
    void FireInitialized() { InitializedEvent.Invoke(); }
    void FirePurchaseSucceed(const std::string& productId) { PurchaseSucceedEvent.Invoke(productId); }
    void FirePurchaseFailed(const std::string& productId, const std::string& reason) {
        PurchaseFailedEvent.Invoke(productId, reason);
    }

private:
    std::string _priceNotFoundText;
    // Null until Init; Log and LogError check it, so both can be called earlier.
    IGameLogger* _logger = nullptr;
    std::string _tag;
};

}  // namespace services
