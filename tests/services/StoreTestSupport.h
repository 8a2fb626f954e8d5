/*
 * Plays the purchasing module, the store controller and the extension provider in one object, so a
 * test can drive a whole purchase flow by hand. The code under test registers its listener through
 * Initialize, which answers nothing by itself; the test then calls Ready, Deliver or Fail to send
 * the store's replies. Those calls go through the stored listener pointer, so Initialize has to
 * come first. Requests from the code under test are kept in public lists for the test to compare.
 */
#pragma once
// A scripted in-app purchase package: products the test lists, purchases the test completes or fails.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/store/StorePurchasing.h"

namespace platform_test {

class FakeStore final : public services::IStorePurchasing,
                        public services::IStoreController,
                        public services::IStoreExtensionProvider {
public:
    bool configurationWorks = true;
    // What the code under test registered, kept apart from products, which is what the store
    // knows. Registering an id here doesn't make FindProduct return it.
    std::vector<std::pair<std::string, services::StoreProductType>> added;
    services::IStoreListener* listener = nullptr;
    std::map<std::string, services::StoreProduct> products;
    std::vector<std::string> purchasesStarted;

    // A second Add with the same id overwrites the entry in place, so a pointer from FindProduct
    // stays valid and shows the new values.
    void Add(const std::string& id, const std::string& price, bool available = true) {
        services::StoreProduct product;
        product.id = id;
        product.storeSpecificId = "com.hexfit." + id;
        product.availableToPurchase = available;
        product.localizedTitle = id + " title";
        product.localizedDescription = id + " description";
        product.localizedPriceString = price;
        products[id] = product;
    }

    // The store answers its initialisation.
    void Ready(std::shared_ptr<FakeStore> self) { listener->OnInitialized(self, self); }
    // The id must have been added before, since at() throws std::out_of_range for an unknown one.
    // The listener's verdict is handed back for the test to check.
    services::PurchaseProcessingResult Deliver(const std::string& id) {
        return listener->ProcessPurchase(products.at(id));
    }
    void Fail(const std::string& id, services::PurchaseFailureReason reason) {
        listener->OnPurchaseFailed(products.at(id), reason);
    }

    bool CreateConfiguration(std::string& error) override {
        // The error text is written only on failure; on success the caller's string is left as it
        // was.
        if (!configurationWorks) error = "Purchasing module unavailable";
        return configurationWorks;
    }
    void AddProduct(const std::string& id, services::StoreProductType type) override { added.emplace_back(id, type); }
    void Initialize(services::IStoreListener& storeListener) override { listener = &storeListener; }
    services::AppStore TargetAppStore() const override { return services::AppStore::GooglePlay; }
    services::StorePlatform Platform() const override { return services::StorePlatform::LinuxPlayer; }

    const services::StoreProduct* FindProduct(const std::string& id) override {
        auto it = products.find(id);
        return it == products.end() ? nullptr : &it->second;
    }
    // Records the request and stops there, so a purchase stays open until the test calls Deliver
    // or Fail. The product's availability flag isn't checked.
    void InitiatePurchase(const services::StoreProduct& product) override { purchasesStarted.push_back(product.id); }

    services::IAppleStoreExtensions* AppleExtensions() override { return nullptr; }
    services::IGooglePlayStoreExtensions* GooglePlayExtensions() override { return nullptr; }
};

}  // namespace platform_test
