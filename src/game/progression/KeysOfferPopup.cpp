#include "game/progression/KeysOfferPopup.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Text.h"
#include "game/progression/KeysOfferPreset.h"
#include "game/progression/OfferManager.h"
#include "game/progression/OfferStore.h"

void KeysOfferPopup::OnEnable() {
    OfferManager* offers = OfferManager::Instance();
    if (!offers) return;
    offers->OfferDeactivatedEvent.Subscribe(this, &KeysOfferPopup::OnOfferDeactivated);
    _subscribedTo = offers;
}

void KeysOfferPopup::OnDisable() {
    if (OfferManager* offers = _subscribedTo.Get())
        offers->OfferDeactivatedEvent.Unsubscribe(this, &KeysOfferPopup::OnOfferDeactivated);
    _subscribedTo = nullptr;
}

void KeysOfferPopup::Show() {
    Dialog::Show();
    Refresh();
}

void KeysOfferPopup::Refresh() {
    _closeRequested = false;
    _isFilled = false;
    countdown.Forget();
    const OfferManager* offers = OfferManager::Instance();
    OfferPresetPtr preset = offers ? offers->GetOfferPreset(OfferType::KeysOffer) : nullptr;
    const auto* keysPreset = dynamic_cast<const KeysOfferPreset*>(preset.get());
    if (!keysPreset) {
        engine::Log::Error("activeKeysOfferPreset is null");
        _closeRequested = true;
        return;
    }
    if (!offers->GetOfferSaveData(OfferType::KeysOffer)) {
        engine::Log::Error("offerSaveData is null");
        _closeRequested = true;
        return;
    }
    _isFilled = true;
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, keysPreset->KeysCount);
    (void)ec;
    if (engine::Text* text = keysText.Get()) text->SetText("x" + std::string(digits, end));
    if (engine::Text* text = priceText.Get()) text->SetText(OfferStore::PriceText(keysPreset->ProductId));
    countdown.Refresh(OfferType::KeysOffer);
}

void KeysOfferPopup::OnDialogUpdate() {
    if (_closeRequested) {
        _closeRequested = false;
        Close();
        return;
    }
    if (_isFilled) countdown.Refresh(OfferType::KeysOffer);
}

void KeysOfferPopup::OnBuyClicked() {
    const OfferManager* offers = OfferManager::Instance();
    OfferPresetPtr preset = offers ? offers->GetOfferPreset(OfferType::KeysOffer) : nullptr;
    if (!preset) {
        engine::Log::Error("keysOfferPreset is null");
        return;
    }
    OfferStore::BuyProduct(preset->ProductId);
}
