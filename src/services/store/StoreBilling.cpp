/*
 * Drives a purchasing package and turns its callbacks into store events. Init creates the
 * configuration, the product setters fill it, and FinishSetupProducts passes this object to the
 * package as its listener. OnInitialized then supplies the controller and extension provider;
 * buying, restoring and product lookups are refused until both are held. Purchase results arrive
 * in ProcessPurchase and OnPurchaseFailed. Without a package or a configuration the later setup
 * steps do nothing, and the store stays not ready.
 */
#include "services/store/StoreBilling.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace services {

std::string_view InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "Unknown";
}

// These names travel as the failure reason, and PurchaseFailureTerms matches them letter for
// letter: "PaymentDeclined" becomes "Store/Fail/PaymentDeclined". A name changed here alone would
// fall back to the unknown term.
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

std::string_view StorePlatformName(StorePlatform platform) {
    switch (platform) {
        case StorePlatform::Android: return "Android";
        case StorePlatform::IPhonePlayer: return "IPhonePlayer";
        case StorePlatform::OSXPlayer: return "OSXPlayer";
        case StorePlatform::LinuxPlayer: return "LinuxPlayer";
        case StorePlatform::WindowsPlayer: return "WindowsPlayer";
        case StorePlatform::Other: return "Other";
    }
    return "Other";
}

void StoreBilling::Init(IGameLogger* logger, const std::string& priceNotFoundText) {
    // The base part runs first because it sets the logger and tag that the messages below need.
    BaseBilling::Init(logger, priceNotFoundText);
    if (!_purchasing) {
        // The desktop has no store: that is what this build is, not a fault.
        Log("No in-app purchase package in this build; the store stays unavailable");
        return;
    }
    std::string error;
    // On failure the error text is logged and _isConfigured stays false, which turns AddProducts
    // and FinishSetupProducts into no-ops.
    _isConfigured = _purchasing->CreateConfiguration(error);
    if (!_isConfigured) LogError(error);
}

void StoreBilling::AddProducts(const std::vector<std::string>& products, StoreProductType type) {
    // This also guards _purchasing, which is non-null whenever _isConfigured is true.
    if (!_isConfigured) return;
    for (const auto& id : products) _purchasing->AddProduct(id, type);
}

void StoreBilling::SetConsumableProducts(const std::vector<std::string>& products) {
    AddProducts(products, StoreProductType::Consumable);
}

void StoreBilling::SetNonConsumableProducts(const std::vector<std::string>& products) {
    AddProducts(products, StoreProductType::NonConsumable);
}

void StoreBilling::FinishSetupProducts() {
    // The answer comes through OnInitialized or OnInitializeFailed, so this call returning does
    // not mean the store is ready.
    if (_isConfigured) _purchasing->Initialize(*this);
}

void StoreBilling::OnInitialized(std::shared_ptr<IStoreController> controller,
                                 std::shared_ptr<IStoreExtensionProvider> extensions) {
    Log("OnInitialized: Success");
    // Listeners still see "not initialised" while the event runs: the controller is kept after it.
    FireInitialized();
    // IsInitialized turns true only once both this and the provider are set; with a null provider
    // the store stays not ready even though it holds a controller.
    _storeController = std::move(controller);
    _extensionProvider = std::move(extensions);
    if (!_extensionProvider) return;
    // Either extension may be null, so RestorePurchases tests the one it needs. Both are raw
    // pointers obtained from the provider, which this object goes on holding.
    _appleExtensions = _extensionProvider->AppleExtensions();
    _googlePlayStoreExtensions = _extensionProvider->GooglePlayExtensions();
    if (_appleExtensions) {
        // The listener captures nothing, so it does not depend on this object's lifetime. A
        // deferred purchase is only logged here; success is reported when ProcessPurchase is
        // called.
        _appleExtensions->RegisterPurchaseDeferredListener(
            [](const StoreProduct& product) { engine::Log::Info("Purchase deferred: " + product.id); });
    }
}

// No event is raised; callers notice the failure only because IsInitialized stays false.
void StoreBilling::OnInitializeFailed(InitializationFailureReason reason) {
    Log(fmt::format("OnInitializeFailed InitializationFailureReason: {0}", InitializationFailureReasonName(reason)));
}

void StoreBilling::BuyProduct(const std::string& productId) {
    if (!IsInitialized()) {
        Log("BuyConsumable failed. Billing not isInitialized.");
        return;
    }
    Log("Purchasing product asynchronous: '" + productId + "'");
    const StoreProduct* product = _storeController->FindProduct(productId);
    // The lookup goes straight to the controller, since readiness was tested above. Null means the
    // store does not know the id, while a known product may still be closed to purchase.
    if (product && product->availableToPurchase) {
        _storeController->InitiatePurchase(*product);
    } else {
        Log("Product '" + productId + "' is null or not available to purchase");
    }
}

// Called by the package for a delivered purchase. The success event is raised before Complete is
// returned, so the manager's grant comes ahead of the completion answer.
PurchaseProcessingResult StoreBilling::ProcessPurchase(const StoreProduct& product) {
    FirePurchaseSucceed(product.id);
    return PurchaseProcessingResult::Complete;
}

void StoreBilling::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    const std::string reasonName(PurchaseFailureReasonName(reason));
    Log("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId + "', PurchaseFailureReason: " + reasonName);
    FirePurchaseFailed(product.storeSpecificId, reasonName);
}

const StoreProduct* StoreBilling::FindProduct(const std::string& productId) {
    // Not being ready is a normal state during startup, so it gives null without the error logged
    // for an unknown id.
    if (!IsInitialized()) return nullptr;
    const StoreProduct* product = _storeController->FindProduct(productId);
    if (!product) LogError("Product not found: " + productId);
    return product;
}

bool StoreBilling::IsProductAvailable(const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    return product && product->availableToPurchase;
}

std::string StoreBilling::GetProductLocalizedTitle(const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    // The fallback covers both cases of a null product, an unknown id and a store not yet ready.
    // The description and price getters do the same.
    return product ? product->localizedTitle : PriceNotFoundText();
}

std::string StoreBilling::GetProductLocalizedDescription(const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    return product ? product->localizedDescription : PriceNotFoundText();
}

std::string StoreBilling::GetProductLocalizedPriceString(const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    return product ? product->localizedPriceString : PriceNotFoundText();
}

void StoreBilling::RestorePurchases() {
    if (!IsInitialized()) {
        Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const StorePlatform platform = _purchasing->Platform();
    // The package may call back after this object is gone. The callback therefore holds a weak
    // token and tests it before touching this; the token does not prolong the object's life.
    std::weak_ptr<char> alive = LifetimeToken();
    auto onComplete = [this, alive](bool result) {
        if (!alive.expired()) OnRestoreFinished(result);
    };
    // The Apple path needs an Apple platform and its extension, the Google path needs Android with
    // Google Play as target store and its extension. For example, Android with another target
    // store ends in the last branch, which only logs.
    if ((platform == StorePlatform::IPhonePlayer || platform == StorePlatform::OSXPlayer) && _appleExtensions) {
        Log("RestorePurchases started ...");
        _appleExtensions->RestoreTransactions(onComplete);
    } else if (platform == StorePlatform::Android && _purchasing->TargetAppStore() == AppStore::GooglePlay &&
               _googlePlayStoreExtensions) {
        _googlePlayStoreExtensions->RestoreTransactions(onComplete);
    } else {
        Log("RestorePurchases FAIL. Not supported on this platform. Current = " +
            std::string(StorePlatformName(platform)));
    }
}

// The flag is only logged and no event is raised.
void StoreBilling::OnRestoreFinished(bool result) {
    Log(fmt::format("RestorePurchases continuing: {0}. If no further messages, no purchases available to restore.",
                    result ? "True" : "False"));
}

}  // namespace services
