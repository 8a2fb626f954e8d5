/*
 * Connects one store service with one product controller and relays the store's events to the
 * game. Init has to run first: it picks the active store, and until then queries answer false or
 * empty text and purchases fail as not initialised. A purchase passes the network and readiness
 * checks before it reaches the store. Outcomes come back through OnPurchaseSucceed and
 * OnPurchaseFailed, and a refused check uses the latter too, so listeners hear of both kinds of
 * failure the same way.
 */
#include "services/store/BillingManager.h"

#include "engine/GameObject.h"
#include "services/core/CoreLocalizationInterfaces.h"
#include "services/core/IGameLogger.h"
#include "services/core/INetworkChecker.h"
#include "services/saving/DictionaryExtensions.h"
#include "services/store/BaseBilling.h"
#include "services/store/EmptyBilling.h"
#include "services/store/EmptyProductController.h"

namespace services {

BillingManager::~BillingManager() {
    // Clears the pointer only if it is its own, so destroying a second manager does not unregister
    // the first.
    if (_instance == this) _instance = nullptr;
}

void BillingManager::Awake() {
    // The first manager to awake stays the instance; a later one does not take over when the first
    // goes away.
    if (!_instance) _instance = this;
}

void BillingManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

IBaseBilling* BillingManager::ActiveBilling() const { return _activeBilling.Get(); }

void BillingManager::Init(IGameLogger* logger, ICoreLocalization* localization, INetworkChecker* networkChecker,
                          const std::string& priceNotFoundText) {
    _logger = logger;
    _networkChecker = networkChecker;
    _localization = localization;

    BaseBilling* billing = nullptr;
    // List order decides: the first non-null candidate that reports itself available wins. With
    // StoreBilling ahead of DevStoreBilling, StoreBilling is taken, since both report true.
    for (auto& candidate : _billings) {
        if (candidate && candidate->IsAvailable()) {
            billing = candidate.Get();
            break;
        }
    }
    if (!billing) billing = &engine::GameObject::Create("Empty Billing", &gameObject()).AddComponent<EmptyBilling>();
    _activeBilling = billing;

    // Connected before the setup calls below because DevStoreBilling raises InitializedEvent
    // inside FinishSetupProducts; a later connection would miss it.
    UntilDestroyed(billing->InitializedEvent.Connect(this, &BillingManager::OnBillingInitialized));
    UntilDestroyed(billing->PurchaseSucceedEvent.Connect(this, &BillingManager::OnPurchaseSucceed));
    UntilDestroyed(billing->PurchaseFailedEvent.Connect(this, &BillingManager::OnPurchaseFailed));

    if (!_productController) {
        _productController = &engine::GameObject::Create("Empty Product Controller", &gameObject())
                                  .AddComponent<EmptyProductController>();
    }
    BaseProductController* controller = _productController.Get();

    // The order matters: StoreBilling drops products added before its Init has made a
    // configuration, and FinishSetupProducts starts initialisation, so the products must be in by
    // then.
    billing->Init(logger, priceNotFoundText);
    billing->SetConsumableProducts(controller->GetAllConsumableProducts());
    billing->SetNonConsumableProducts(controller->GetAllNonConsumableProducts());
    billing->FinishSetupProducts();
}

bool BillingManager::IsBillingInitialized() const {
    const BaseBilling* billing = _activeBilling.Get();
    return billing && billing->IsInitialized();
}

void BillingManager::BuyProduct(const std::string& productId) {
    // A null checker skips this test; a null localization leaves the reason empty.
    if (_networkChecker && !_networkChecker->IsInternetAvailable()) {
        OnPurchaseFailed(productId, _localization ? _localization->NoInternetAvailableMessage() : std::string());
        return;
    }
    if (!IsBillingInitialized()) {
        // PurchaseFailureTerms::TermFor compares with this same constant and answers
        // "Store/Fail/NotReady".
        OnPurchaseFailed(productId, NOT_INITIALIZED_REASON);
        return;
    }
    Log("Start buy consumable: '" + productId + "'");
    // Raised before the store is called, so listeners hear of the start before the outcome.
    StartPurchaseEvent.Invoke(productId);
    _activeBilling->BuyProduct(productId);
}

void BillingManager::RestorePurchases() {
    // Unlike a refused purchase, a refused restore is only logged; no failure event is raised.
    if (!IsBillingInitialized()) {
        Log(NOT_INITIALIZED_REASON);
        return;
    }
    Log("Start restore purchases");
    _activeBilling->RestorePurchases();
}

void BillingManager::OnBillingInitialized() { InitializedEvent.Invoke(); }

void BillingManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Log("Purchase Failed. Product: '" + productId + "'. Reason: '" + reason + "'");
    PurchaseFailedEvent.Invoke(productId, reason);
}

// Runs for each success the store reports, whether or not BuyProduct came before it. Counting and
// granting precede the event, so listeners find the reward applied and get the new total: after 4
// purchases, the next event carries 5.
void BillingManager::OnPurchaseSucceed(const std::string& productId) {
    Log("Purchase Succeed. ProductId: '" + productId + "'");
    ++_purchasesCounter;
    if (BaseProductController* controller = _productController.Get()) controller->ApplyRewardToPlayer(productId);
    PurchaseSucceedEvent.Invoke(productId, _purchasesCounter);
}

bool BillingManager::CanSell() const {
    // The store decides for itself: EmptyBilling is initialised and still answers false.
    const BaseBilling* billing = _activeBilling.Get();
    return billing && billing->CanSell();
}

bool BillingManager::IsProductAvailable(const std::string& productId) {
    return _activeBilling && _activeBilling->IsProductAvailable(productId);
}

std::string BillingManager::GetProductLocalizedTitle(const std::string& productId) {
    return _activeBilling ? _activeBilling->GetProductLocalizedTitle(productId) : std::string();
}

std::string BillingManager::GetProductLocalizedDescription(const std::string& productId) {
    return _activeBilling ? _activeBilling->GetProductLocalizedDescription(productId) : std::string();
}

std::string BillingManager::GetProductLocalizedPriceString(const std::string& productId) {
    return _activeBilling ? _activeBilling->GetProductLocalizedPriceString(productId) : std::string();
}

SaveDictionary BillingManager::SaveToDictionary() const {
    SaveDictionary data = SaveDictionary::object();
    DictionaryExtensions::SetInt(data, "Counter", _purchasesCounter, 0, true);
    return data;
}

void BillingManager::LoadFromDictionary(const SaveDictionary* data) {
    if (!data) {
        LogError("data is null");
        return;
    }
    // Reads the key SaveToDictionary writes; the value replaces the running count rather than
    // adding to it.
    _purchasesCounter = DictionaryExtensions::GetInt(data, "Counter", 0);
}

void BillingManager::Log(std::string_view message) const {
    if (_logger) _logger->Log(std::string("[") + TAG + "]. " + std::string(message));
}

void BillingManager::LogError(std::string_view message) const {
    if (_logger) _logger->LogError(this, std::string("[") + TAG + "]. " + std::string(message));
}

}  // namespace services
