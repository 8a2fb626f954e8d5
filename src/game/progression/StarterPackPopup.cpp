#include "game/progression/StarterPackPopup.h"

#include <charconv>

#include "dialogs/kit/LocalizedText.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "game/progression/OfferManager.h"
#include "game/progression/OfferStore.h"
#include "game/progression/StarterPackPreset.h"

namespace {
bool IsStarterPack(OfferType type) { return type == OfferType::StarterPack || type == OfferType::StarterPack2; }

std::string Amount(int32_t value) {
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    return "x" + std::string(digits, end);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}
}  // namespace

void StarterPackPopup::OnEnable() {
    OfferManager* offers = OfferManager::Instance();
    if (!offers) return;
    offers->OfferDeactivatedEvent.Subscribe(this, &StarterPackPopup::OnOfferDeactivated);
    _subscribedTo = offers;
}

void StarterPackPopup::OnDisable() {
    if (OfferManager* offers = _subscribedTo.Get())
        offers->OfferDeactivatedEvent.Unsubscribe(this, &StarterPackPopup::OnOfferDeactivated);
    _subscribedTo = nullptr;
}

void StarterPackPopup::Show() {
    Dialog::Show();
    Refresh();
}

const StarterPackPreset* StarterPackPopup::FindPreset() const {
    const OfferManager* offers = OfferManager::Instance();
    if (!offers) return nullptr;
    OfferPresetPtr preset = offers->ActiveOfferPreset;
    if (!preset || !IsStarterPack(preset->OfferType)) {
        preset = nullptr;
        for (const OfferSaveData& record : offers->OfferSaves) {
            if (!record.IsFinished && IsStarterPack(record.OfferType)) {
                preset = offers->GetOfferPreset(record.OfferType);
                break;
            }
        }
    }
    return dynamic_cast<const StarterPackPreset*>(preset.get());
}

void StarterPackPopup::Refresh() {
    _closeRequested = false;
    _offerType.reset();
    countdown.Forget();
    const StarterPackPreset* preset = FindPreset();
    if (!preset) {
        engine::Log::Error("ActiveStarterPackPreset is null");
        _closeRequested = true;
        return;
    }
    const OfferManager* offers = OfferManager::Instance();
    if (!offers || !offers->GetOfferSaveData(preset->OfferType)) {
        engine::Log::Error("offerSaveData is null");
        _closeRequested = true;
        return;
    }
    _offerType = preset->OfferType;
    SetText(titleText, preset->GetTitle());
    // The badge says "{0} more!" in the player's language where it has a term, else the bare figure.
    if (engine::Text* profit = profitText.Get()) {
        if (auto* localized = profit->gameObject().GetComponent<LocalizedText>(); localized && localized->Enabled())
            localized->SetTerm(localized->term, {preset->ProfitPercentage});
        else
            profit->SetText(preset->ProfitPercentage);
    }
    SetText(hintsText, Amount(preset->HintsCount));
    SetText(x2ExpaText, Amount(preset->X2ExpaCount));
    SetText(x2KeysText, Amount(preset->X2KeysCount));
    SetText(keysText, Amount(preset->KeysCount));
    SetText(priceText, OfferStore::PriceText(preset->ProductId));
    countdown.Refresh(preset->OfferType);
}

void StarterPackPopup::OnDialogUpdate() {
    if (_closeRequested) {
        _closeRequested = false;
        Close();
        return;
    }
    if (_offerType) countdown.Refresh(*_offerType);
}

void StarterPackPopup::OnBuyClicked() {
    const OfferManager* offers = OfferManager::Instance();
    if (!offers || !offers->ActiveOfferPreset) {
        engine::Log::Error("activeOfferPreset is null");
        return;
    }
    OfferStore::BuyProduct(offers->ActiveOfferPreset->ProductId);
}
