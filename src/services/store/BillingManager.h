#pragma once
// The game's side of the store: picks a store service, registers the products the product
// controller lists, starts purchases, grants every purchase the store reports as successful,
// counts purchases (saved with the game) and reports successes and failures.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "rules/save/Dictionary.h"
#include "services/store/BaseBilling.h"
#include "services/store/BaseProductController.h"

namespace services {

class ICoreLocalization;
class IGameLogger;
class INetworkChecker;

class BillingManager : public engine::Component {
public:
    static constexpr const char* TAG = "BillingManager";
    static constexpr const char* NOT_INITIALIZED_REASON = "Billing is not initialized";

    ~BillingManager() override;
    static BillingManager* Instance() { return _instance; }

    engine::Event<> InitializedEvent;
    engine::Event<const std::string&> StartPurchaseEvent;
    engine::Event<const std::string&, int> PurchaseSucceedEvent;                // product id, purchase count
    engine::Event<const std::string&, const std::string&> PurchaseFailedEvent;  // product id, reason

    // Configuration: the product controller and the candidate store services in priority order.
    void SetProductController(BaseProductController* controller) { _productController = controller; }
    void SetBillings(std::vector<engine::Ref<BaseBilling>> billings) { _billings = std::move(billings); }
    const std::vector<engine::Ref<BaseBilling>>& Billings() const { return _billings; }

    void Init(IGameLogger* logger, ICoreLocalization* localization, INetworkChecker* networkChecker,
              const std::string& priceNotFoundText);
    void BuyProduct(const std::string& productId);
    void RestorePurchases();
    // The active store is ready and really sells (the desktop has no store: false from the start).
    bool CanSell() const;
    bool IsProductAvailable(const std::string& productId);
    std::string GetProductLocalizedTitle(const std::string& productId);
    std::string GetProductLocalizedDescription(const std::string& productId);
    std::string GetProductLocalizedPriceString(const std::string& productId);

    SaveDictionary SaveToDictionary() const;
    // Null keeps the counter.
    void LoadFromDictionary(const SaveDictionary* data);

    int PurchasesCounter() const { return _purchasesCounter; }
    IBaseBilling* ActiveBilling() const;
    BaseProductController* ProductController() const { return _productController.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    bool IsBillingInitialized() const;
    void OnBillingInitialized();
    void OnPurchaseSucceed(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    static inline BillingManager* _instance = nullptr;
    engine::Ref<BaseProductController> _productController;
    std::vector<engine::Ref<BaseBilling>> _billings;
    engine::Ref<BaseBilling> _activeBilling;
    IGameLogger* _logger = nullptr;
    INetworkChecker* _networkChecker = nullptr;
    ICoreLocalization* _localization = nullptr;
    int _purchasesCounter = 0;
};

}  // namespace services
