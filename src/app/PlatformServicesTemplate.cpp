/*
 * Builds the object trees of the ad, billing and social managers and, on request, adds development
 * services to the first two. The ad and billing builders create a manager on its own object, put
 * the services on child objects and then hand the manager an ordered list of them.
 * AddDevelopmentAids finds the managers through their static instances and rewrites those lists,
 * so it has to run after the builders and before the managers start.
 */
#include "app/PlatformServicesTemplate.h"

#include "app/AppOptions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/progression/BillingProductController.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdMobAd.h"
#include "services/ads/AppodealAd.h"
#include "services/ads/ChartboostAd.h"
#include "services/ads/DevAdsService.h"
#include "services/ads/VexoAdsAd.h"
#include "services/saving/CloudManager.h"
#include "services/social/NativeSocialManager.h"
#include "services/store/BillingManager.h"
#include "services/store/DevStoreBilling.h"
#include "services/store/EmptyBilling.h"
#include "services/store/StoreBilling.h"

using namespace services;

namespace app {
namespace {

// Selection weights when the remote configuration says nothing.
constexpr int ADMOB_CHANCE = 50;
constexpr int APPODEAL_CHANCE = 50;

// Creates a child object named after the service, adds T to it with the remaining arguments passed
// to its constructor, then sets the switch and the selection weight.
template <typename T, typename... Args>
T& AddService(engine::GameObject& parent, const char* name, bool isOn, int chance, Args&&... args) {
    auto& service = engine::GameObject::Create(name, &parent).AddComponent<T>(std::forward<Args>(args)...);
    service.SetIsOn(isOn);
    service.SetChance(chance);
    return service;
}

}  // namespace

engine::Ref<AdManager> AddAdManager(engine::GameObject& root) {
    engine::GameObject& object = engine::GameObject::Create("AdManager", &root);
    auto& ads = object.AddComponent<AdManager>();
    // This build links no network client library: these report themselves unavailable and the
    // manager falls back to its empty service. The mobile builds hand each its client.
    auto& admob = AddService<AdMobAd>(object, "AdMob", true, ADMOB_CHANCE);
    auto& appodeal = AddService<AppodealAd>(object, "Appodeal", true, APPODEAL_CHANCE);
    // These two are listed with the others but start switched off and with a weight of 0.
    auto& chartboost = AddService<ChartboostAd>(object, "Chartboost", false, 0);
    auto& vexo = AddService<VexoAdsAd>(object, "VexoAds", false, 0);
    ads.SetAdServices({&admob, &appodeal, &chartboost, &vexo});
    return &ads;
}

engine::Ref<BillingManager> AddBillingManager(engine::GameObject& root) {
    engine::GameObject& object = engine::GameObject::Create("BillingManager", &root);
    auto& billing = object.AddComponent<BillingManager>();
    billing.SetProductController(
        &engine::GameObject::Create("Products", &object).AddComponent<BillingProductController>());
    // Without the in-app purchase package the store never becomes ready and says so.
    auto& store = engine::GameObject::Create("StoreBilling", &object).AddComponent<StoreBilling>();
    auto& empty = engine::GameObject::Create("EmptyBilling", &object).AddComponent<EmptyBilling>();
    // The order counts: the real store stands before the empty one, and AddDevelopmentAids relies
    // on the front of this list.
    billing.SetBillings({&store, &empty});
    return &billing;
}

void AddSocialManagers() {
    // These objects outlive a scene, so a second call must find the existing instance instead of
    // creating a duplicate.
    if (!NativeSocialManager::Instance())
        engine::GameObject::Create("NativeSocialManager").AddComponent<NativeSocialManager>();
    if (!CloudManager::Instance()) engine::GameObject::Create("CloudManager").AddComponent<CloudManager>();
}

void AddDevelopmentAids(const AppOptions& options) {
    if (options.devAds) {
        // The list is changed just while the manager is uninitialized; a missing or started
        // manager leads to the error below, and the program goes on without the aid.
        if (AdManager* ads = AdManager::Instance(); ads && !ads->IsInitialized()) {
            auto& service =
                engine::GameObject::Create("DevAdsService", &ads->gameObject()).AddComponent<DevAdsService>();
            // The present list is taken over and extended, because setting a list with the new
            // service alone would drop the networks. The new one goes last.
            auto services = ads->AdServices();
            services.emplace_back(&service);
            ads->SetAdServices(std::move(services));
            engine::Log::Info("Development aid: placeholder rewarded videos (--dev-ads)");
        } else {
            engine::Log::Error("Development aid --dev-ads: no ad manager waiting to start");
        }
    }
    if (options.devStore) {
        if (BillingManager* billing = BillingManager::Instance(); billing && !billing->ActiveBilling()) {
            auto& store =
                engine::GameObject::Create("DevStoreBilling", &billing->gameObject()).AddComponent<DevStoreBilling>();
            auto billings = billing->Billings();
            // Goes in at the front, so the list becomes development store, real store, empty
            // billing. Appended like the ad service above, it would stand behind both.
            billings.insert(billings.begin(), engine::Ref<BaseBilling>(&store));
            billing->SetBillings(std::move(billings));
            engine::Log::Info("Development aid: a store that delivers after confirmation (--dev-store)");
        } else {
            engine::Log::Error("Development aid --dev-store: no billing manager waiting to start");
        }
    }
}

}  // namespace app
