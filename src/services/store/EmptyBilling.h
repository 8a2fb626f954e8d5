#pragma once
// The stand-in store: ready at once, every product "available" with the price-not-found text for
// title, description and price; buying and restoring do nothing, so it never counts as able to sell.
#include "services/store/BaseBilling.h"

namespace services {

class EmptyBilling : public BaseBilling {
public:
    bool IsAvailable() const override { return true; }
    bool IsInitialized() const override { return true; }
    void SetConsumableProducts(const std::vector<std::string>&) override {}
    void SetNonConsumableProducts(const std::vector<std::string>&) override {}
    void FinishSetupProducts() override {}
    bool IsProductAvailable(const std::string&) override { return true; }
    std::string GetProductLocalizedTitle(const std::string&) override { return PriceNotFoundText(); }
    std::string GetProductLocalizedDescription(const std::string&) override { return PriceNotFoundText(); }
    std::string GetProductLocalizedPriceString(const std::string&) override { return PriceNotFoundText(); }
    void BuyProduct(const std::string&) override {}
    void RestorePurchases() override {}
    bool CanSell() const override { return false; }

    // Raises the initialised event when it starts.
    void Start() override { FireInitialized(); }
};

}  // namespace services
