#pragma once
// A store service as the billing manager sees it: products registered up front, purchases started
// by id, outcomes reported through events (on the main thread).
#include <string>
#include <vector>

#include "engine/Event.h"

namespace services {

class IGameLogger;

class IBaseBilling {
public:
    virtual ~IBaseBilling() = default;

    engine::Event<> InitializedEvent;
    engine::Event<const std::string&> PurchaseSucceedEvent;
    engine::Event<const std::string&, const std::string&> PurchaseFailedEvent;  // product id, reason

    virtual bool IsAvailable() const = 0;
    virtual void Init(IGameLogger* logger, const std::string& priceNotFoundText) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetConsumableProducts(const std::vector<std::string>& products) = 0;
    virtual void SetNonConsumableProducts(const std::vector<std::string>& products) = 0;
    virtual void FinishSetupProducts() = 0;
    virtual bool IsProductAvailable(const std::string& productId) = 0;
    virtual std::string GetProductLocalizedTitle(const std::string& productId) = 0;
    virtual std::string GetProductLocalizedDescription(const std::string& productId) = 0;
    virtual std::string GetProductLocalizedPriceString(const std::string& productId) = 0;
    virtual void BuyProduct(const std::string& productId) = 0;
    virtual void RestorePurchases() = 0;
    // Whether a purchase started now could really be charged and delivered. Placeholders never can.
    virtual bool CanSell() const { return IsInitialized(); }
};

}  // namespace services
