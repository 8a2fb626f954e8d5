#pragma once
// Development aid (--dev-store): a store that asks on screen "Deliver <product>?" under the title
// "Development store" and delivers the purchase when confirmed; declining fails it as cancelled.
// Nothing is charged.
#include <string>

#include "services/core/DevelopmentOverlay.h"
#include "services/store/BaseBilling.h"

namespace services {

class DevStoreBilling : public BaseBilling {
public:
    static constexpr const char* PRICE_TEXT = "DEV";
    static constexpr const char* CANCELLED_REASON = "UserCancelled";

    bool IsAvailable() const override { return true; }
    bool IsInitialized() const override { return _isInitialized; }
    void SetConsumableProducts(const std::vector<std::string>&) override {}
    void SetNonConsumableProducts(const std::vector<std::string>&) override {}
    void FinishSetupProducts() override;
    bool IsProductAvailable(const std::string&) override { return _isInitialized; }
    std::string GetProductLocalizedTitle(const std::string& productId) override { return productId; }
    std::string GetProductLocalizedDescription(const std::string& productId) override { return productId; }
    std::string GetProductLocalizedPriceString(const std::string&) override { return PRICE_TEXT; }
    void BuyProduct(const std::string& productId) override;
    void RestorePurchases() override { Log("Nothing to restore in the development store"); }

    bool IsAsking() const { return _overlay.root != nullptr; }
    // The on-screen answers.
    void Deliver();
    void Decline();

    void OnDestroy() override { DevelopmentOverlay::Close(_overlay); }

private:
    bool _isInitialized = false;
    std::string _pendingProductId;
    DevelopmentOverlay::Parts _overlay;
};

}  // namespace services
