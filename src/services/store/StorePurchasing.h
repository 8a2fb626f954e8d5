#pragma once
// What the store service needs of the in-app purchase package over the platform stores, named as
// calls of our own. The mobile builds implement these over the package; the desktop has none.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace services {

enum class StoreProductType { Consumable, NonConsumable };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
enum class PurchaseProcessingResult { Complete, Pending };
enum class AppStore { NotSpecified, GooglePlay, AppleAppStore, MacAppStore, WindowsStore };
enum class StorePlatform { Android, IPhonePlayer, OSXPlayer, LinuxPlayer, WindowsPlayer, Other };

std::string_view InitializationFailureReasonName(InitializationFailureReason reason);
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);
std::string_view StorePlatformName(StorePlatform platform);

struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    // Null when the store does not know the id.
    virtual const StoreProduct* FindProduct(const std::string& productId) = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
};

class IAppleStoreExtensions {
public:
    virtual ~IAppleStoreExtensions() = default;
    virtual void RestoreTransactions(std::function<void(bool)> onComplete) = 0;
    virtual void RegisterPurchaseDeferredListener(std::function<void(const StoreProduct&)> listener) = 0;
};

class IGooglePlayStoreExtensions {
public:
    virtual ~IGooglePlayStoreExtensions() = default;
    virtual void RestoreTransactions(std::function<void(bool)> onComplete) = 0;
};

class IStoreExtensionProvider {
public:
    virtual ~IStoreExtensionProvider() = default;
    // Null where the store has no such extension.
    virtual IAppleStoreExtensions* AppleExtensions() = 0;
    virtual IGooglePlayStoreExtensions* GooglePlayExtensions() = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IStoreExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class IStorePurchasing {
public:
    virtual ~IStorePurchasing() = default;
    // Starts a configuration on the standard purchasing module; false with the reason in error
    // when the module cannot be used.
    virtual bool CreateConfiguration(std::string& error) = 0;
    virtual void AddProduct(const std::string& productId, StoreProductType type) = 0;
    // Answers through the listener, on the main thread. The listener must outlive the store.
    virtual void Initialize(IStoreListener& listener) = 0;
    virtual AppStore TargetAppStore() const = 0;
    virtual StorePlatform Platform() const = 0;
};

}  // namespace services
