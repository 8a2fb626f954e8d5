/*
 * Runs the limited-time offers: starts them, counts them down, opens their popups and marks them
 * finished. Two pieces of state carry the work: OfferSaves holds the saved record of the offers
 * started, and ActiveOfferPreset points at the one a popup would show. At start-up, Init wires the
 * store and the clock, PostStartGame picks the running offer from the loaded records, and the
 * popup follows once the store is ready and post-start is done. Later, the levels scene and the
 * closing shop ask the progression rules whether a new offer is due.
 */
#include "game/progression/OfferManager.h"

#include <fmt/format.h>

#include "dialogs/DialogController.h"
#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/progression/GameManager.h"
#include "game/progression/OfferSaveLayout.h"
#include "services/store/BillingManager.h"
#include "services/store/IBaseBilling.h"
#include "services/time/TimeManager.h"

using namespace services;

OfferManager::~OfferManager() {
    if (_instance == this) _instance = nullptr;
}

void OfferManager::Awake() {
    if (!_instance) _instance = this;
}

void OfferManager::OnDestroy() {
    // The comparison keeps a second manager, which Awake never registered, from clearing the live
    // one.
    if (_instance == this) _instance = nullptr;
}

// Either manager may be null: without the time manager no tick is wired, and without billing no
// start-up popup is triggered from here.
void OfferManager::Init(TimeManager* timeManager, BillingManager* billingManager) {
    _wiring.Clear();  // a second Init starts over
    _timeManager = timeManager;
    _billingManager = billingManager;
    if (timeManager) _wiring += timeManager->PerSecUpdateEvent().Connect([this] { OnPerSecondTick(); });
    if (!billingManager) return;
    _wiring += billingManager->InitializedEvent.Connect(this, &OfferManager::OnBillingInitialized);
    // A store that was ready at once (before this subscription) must not keep the running offer closed.
    if (const IBaseBilling* store = billingManager->ActiveBilling(); store && store->IsInitialized())
        OnBillingInitialized();
}

void OfferManager::PostStartGame() {
    if (const OfferSaveData* record = FirstUnfinishedOfferSaveData())
        ActiveOfferPreset = GetOfferPreset(record->OfferType);
}

// The popup needs both the store and post-start, in whichever order they come: the callback waits
// for post-start, or runs at once if that has passed.
void OfferManager::OnBillingInitialized() {
    _wiring += GameManager::SetPostStartGameCallback(this, &OfferManager::RefreshActiveOfferAndShowPopup);
}

// False without a billing manager, so offers still start and open in a run that has no store.
bool OfferManager::StoreCannotSell() const {
    const BillingManager* billing = _billingManager.Get();
    return billing && !billing->CanSell();
}

void OfferManager::RefreshActiveOfferAndShowPopup() {
    if (!ActiveOfferPreset) {
        if (const OfferSaveData* record = FirstUnfinishedOfferSaveData())
            ActiveOfferPreset = GetOfferPreset(record->OfferType);
    }
    if (ActiveOfferPreset) StartRoutine(ShowActiveOfferLater());
}

engine::Routine OfferManager::ShowActiveOfferLater() {
    co_await engine::Wait(SHOW_DELAY);
    // The start-up time correction may still wait on network time, and may finish the offer.
    while (TimeManager* time = _timeManager.Get()) {
        // The manager is fetched again each frame, so the wait also ends if it goes away.
        if (!time->IsRequestPending()) break;
        co_await engine::NextFrame();
    }
    if (StoreCannotSell()) co_return;
    OpenActiveOffer();
}

// Changes the records only and raises no event itself, so OpenActiveOffer checks again whether the
// offer is finished.
void OfferManager::ProcessOffer(int32_t deltaTime) { progression::AdvanceOffers(OfferSaves, deltaTime); }

void OfferManager::OnLevelsSceneOpened() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // An offer is only a way to buy: while nothing can be bought it neither starts nor opens.
    if (StoreCannotSell()) return;
    if (auto type = progression::OfferToStartOnLevelsScene(OfferSaves, game->MapsFinishedCount(), game->HintsCount()))
        StartOfferFromScreen(*type);
}

void OfferManager::StartOfferFromScreen(OfferType offerType) {
    // Activation comes first, because OpenActiveOffer shows whatever ActiveOfferPreset holds.
    ActivateOffer(offerType);
    OpenActiveOffer();
}

void OfferManager::OnShopClosed(bool isBuyStarted) {
    if (!progression::ShouldCheckOfferAfterShop(OfferSaves, isBuyStarted)) return;
    StartRoutine(StartOfferAfterShop());
}

engine::Routine OfferManager::StartOfferAfterShop() {
    co_await engine::Wait(SHOW_DELAY);
    GameManager* game = GameManager::Instance();
    if (!game || StoreCannotSell()) co_return;
    // The hints and records may have changed during the delay, so the type is chosen now and not
    // when the shop closed.
    if (auto type = progression::OfferToStartAfterShop(OfferSaves, game->HintsCount())) {
        ActivateOffer(*type);
        ShowOfferDialog(*type);
    }
}

void OfferManager::ActivateOffer(OfferType offerType) {
    OfferPresetPtr preset = GetOfferPreset(offerType);
    if (!preset) {
        engine::Log::Error(fmt::format("OfferPreset '{0}' not found", OfferTypeName(offerType)));
        return;
    }
    // The countdown starts at the preset's full time, for example 24 * 3600 = 86400 seconds for a
    // starter pack. No earlier record of the type is looked for, so the type should come from the
    // progression rules.
    OfferSaves.push_back({offerType, preset->LeftTime, false});
    ActiveOfferPreset = preset;
    // Raised last, so that subscribers find both the record and the active preset in place.
    OfferActivatedEvent.Invoke();
}

void OfferManager::DeactivateOffer(OfferType offerType) {
    OfferSaveData* record = progression::FindOfferRecord(OfferSaves, offerType);
    if (!record) {
        engine::Log::Error(fmt::format("offerSaveData '{0}' not found", OfferTypeName(offerType)));
        return;
    }
    // The record stays in the list and goes into the save, which lets the rules see that this
    // offer was already used. ActiveOfferPreset stays set too.
    record->IsFinished = true;
    OfferDeactivatedEvent.Invoke();
}

void OfferManager::OpenActiveOffer() {
    if (!ActiveOfferPreset) {
        engine::Log::Error("ActiveOfferPreset is null");
        return;
    }
    // A bought or expired offer is over, and one that cannot be bought here is no offer: nothing to show.
    if (IsOfferFinished(ActiveOfferPreset->OfferType) || StoreCannotSell()) return;
    switch (ActiveOfferPreset->OfferType) {
        case OfferType::StarterPack:
        case OfferType::StarterPack2:
        case OfferType::KeysOffer: ShowOfferDialog(ActiveOfferPreset->OfferType); return;
    }
    engine::Log::Error(fmt::format("Unknown offer type '{0}'", OfferTypeName(ActiveOfferPreset->OfferType)));
}

void OfferManager::ShowOfferDialog(OfferType offerType) {
    DialogController* dialogs = engine::Required(DialogController::Instance(), "DialogController");
    if (!dialogs) return;
    // Both starter packs share one dialog.
    const DialogType dialog = offerType == OfferType::KeysOffer ? DialogType::KeysOffer : DialogType::StarterPack;
    dialogs->ShowDialog(dialog, DialogShow::OVER_CURRENT);
}

// The first match in list order wins; empty entries are skipped, and null means no preset has this
// type.
OfferPresetPtr OfferManager::GetOfferPreset(OfferType offerType) const {
    for (const OfferPresetPtr& preset : OfferPresets)
        if (preset && preset->OfferType == offerType) return preset;
    return nullptr;
}

OfferPresetPtr OfferManager::GetOfferPresetByProductId(const std::string& productId) const {
    for (const OfferPresetPtr& preset : OfferPresets)
        if (preset && preset->ProductId == productId) return preset;
    return nullptr;
}

// The pointer leads into OfferSaves, so don't keep it across ActivateOffer, whose push_back may
// move the records.
const OfferSaveData* OfferManager::GetOfferSaveData(OfferType offerType) const {
    return progression::FindOfferRecord(OfferSaves, offerType);
}

const OfferSaveData* OfferManager::FirstUnfinishedOfferSaveData() const {
    return progression::FirstUnfinishedOffer(OfferSaves);
}

bool OfferManager::IsOfferActivated(OfferType offerType) const {
    return progression::IsOfferStarted(OfferSaves, offerType);
}

bool OfferManager::IsOfferFinished(OfferType offerType) const {
    return progression::IsOfferFinished(OfferSaves, offerType);
}

bool OfferManager::HasUnfinishedOffer() const { return progression::HasRunningOffer(OfferSaves); }

int32_t OfferManager::GetOfferLeftTime(OfferType offerType) const {
    const OfferSaveData* record = GetOfferSaveData(offerType);
    // An offer that was never started also gives 0; GetOfferSaveData tells the two cases apart.
    return record ? record->LeftTime : 0;
}

SaveDictionary OfferManager::SaveToDictionary() const { return OfferSaveLayout::ToDictionary(OfferSaves); }

// Leaves ActiveOfferPreset alone; PostStartGame derives it from these records, so loading has to
// come before it.
void OfferManager::LoadFromDictionary(const SaveDictionary* data) { OfferSaveLayout::FromDictionary(data, OfferSaves); }
