#pragma once
// The time-limited offers: decides when one starts, keeps at most one running, counts its time down every
// second the game runs and by the time spent away, opens its popup and marks it finished when it is bought
// or runs out. A type starts at most once in the life of a saved game.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/progression/OfferPreset.h"
#include "rules/progression/OfferRules.h"
#include "rules/progression/OfferSaveData.h"
#include "rules/save/Dictionary.h"

namespace services {
class BillingManager;
class TimeManager;
}  // namespace services

class OfferManager : public engine::Component {
public:
    static constexpr int32_t LEVEL_TO_SHOW_STARTER_PACK = progression::LEVEL_TO_SHOW_STARTER_PACK;
    static constexpr int32_t LEVEL_TO_SHOW_KEYS_OFFER = progression::LEVEL_TO_SHOW_KEYS_OFFER;
    static constexpr int32_t LEVEL_TO_SHOW_STARTER_PACK2 = progression::LEVEL_TO_SHOW_STARTER_PACK2;
    // The pause before an offer's popup opens after the shop or at start.
    static constexpr double SHOW_DELAY = 0.5;

    ~OfferManager() override;
    static OfferManager* Instance() { return _instance; }

    engine::Event<> OfferActivatedEvent;
    engine::Event<> OfferDeactivatedEvent;

    // Scene data.
    std::vector<OfferPresetPtr> OfferPresets;
    // Every offer started, in start order.
    std::vector<OfferSaveData> OfferSaves;
    // The offer most recently started or found running; never cleared.
    OfferPresetPtr ActiveOfferPreset;

    // Counts running offers down on the time manager's once-a-second tick, and hears when the store is ready.
    void Init(services::TimeManager* timeManager, services::BillingManager* billingManager);
    void PostStartGame();
    // The store is ready: the running offer opens shortly after the post-start step, once per run.
    void OnBillingInitialized();
    void RefreshActiveOfferAndShowPopup();

    void ProcessOffer(int32_t deltaTime);
    void OnLevelsSceneOpened();
    void OnShopClosed(bool isBuyStarted);

    void ActivateOffer(OfferType offerType);
    void DeactivateOffer(OfferType offerType);
    void OpenActiveOffer();

    OfferPresetPtr GetOfferPreset(OfferType offerType) const;
    // The first preset selling the product, or null.
    OfferPresetPtr GetOfferPresetByProductId(const std::string& productId) const;
    // The first record of the type, or null. Records move when offers start; don't keep the pointer.
    const OfferSaveData* GetOfferSaveData(OfferType offerType) const;
    const OfferSaveData* FirstUnfinishedOfferSaveData() const;
    bool IsOfferActivated(OfferType offerType) const;
    bool IsOfferFinished(OfferType offerType) const;
    bool HasUnfinishedOffer() const;
    int32_t GetOfferLeftTime(OfferType offerType) const;

    SaveDictionary SaveToDictionary() const;
    void LoadFromDictionary(const SaveDictionary* data);

    void Awake() override;
    void OnDestroy() override;

    // A store is set up but cannot sell (none on the desktop): offers are not pushed at the player, and a
    // running one from an older save shows neither its button nor its popup.
    bool StoreCannotSell() const;

private:
    void OnPerSecondTick() { ProcessOffer(1); }
    void StartOfferFromScreen(OfferType offerType);
    engine::Routine ShowActiveOfferLater();
    engine::Routine StartOfferAfterShop();
    static void ShowOfferDialog(OfferType offerType);

    static inline OfferManager* _instance = nullptr;
    engine::Ref<services::TimeManager> _timeManager;
    engine::Ref<services::BillingManager> _billingManager;
    // The once-a-second tick, the store's ready event and the post-start callback.
    engine::Subscriptions _wiring;
};
