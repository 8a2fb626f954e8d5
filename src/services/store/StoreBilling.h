#pragma once
// In-app purchases through the platform stores. Ready once the store has answered its
// initialisation; every purchase the store delivers is reported as succeeded and completed.
#include <memory>
#include <string>

#include "services/store/BaseBilling.h"
#include "services/store/StorePurchasing.h"

namespace services {

class StoreBilling : public BaseBilling, public IStoreListener {
public:
    // Without a purchasing package (the desktop) the store never becomes ready.
    explicit StoreBilling(std::shared_ptr<IStorePurchasing> purchasing = nullptr)
        : _purchasing(std::move(purchasing)) {}

    bool IsAvailable() const override { return true; }
    void Init(IGameLogger* logger, const std::string& priceNotFoundText) override;
    bool IsInitialized() const override { return _storeController && _extensionProvider; }
    void SetConsumableProducts(const std::vector<std::string>& products) override;
    void SetNonConsumableProducts(const std::vector<std::string>& products) override;
    void FinishSetupProducts() override;
    bool IsProductAvailable(const std::string& productId) override;
    std::string GetProductLocalizedTitle(const std::string& productId) override;
    std::string GetProductLocalizedDescription(const std::string& productId) override;
    std::string GetProductLocalizedPriceString(const std::string& productId) override;
    void BuyProduct(const std::string& productId) override;
    void RestorePurchases() override;

    void OnInitialized(std::shared_ptr<IStoreController> controller,
                       std::shared_ptr<IStoreExtensionProvider> extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

private:
    void AddProducts(const std::vector<std::string>& products, StoreProductType type);
    // Null (after "Product not found: …") when the store does not know the id; null when not ready.
    const StoreProduct* FindProduct(const std::string& productId);
    void OnRestoreFinished(bool result);

    std::shared_ptr<IStorePurchasing> _purchasing;
    bool _isConfigured = false;
    std::shared_ptr<IStoreController> _storeController;
    std::shared_ptr<IStoreExtensionProvider> _extensionProvider;
    IAppleStoreExtensions* _appleExtensions = nullptr;
    IGooglePlayStoreExtensions* _googlePlayStoreExtensions = nullptr;
};

}  // namespace services
