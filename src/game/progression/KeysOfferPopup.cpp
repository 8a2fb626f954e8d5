/*
 * Fills the keys offer's popup from OfferManager, or asks for it to close when there is nothing to
 * sell. Refresh needs a keys preset, a saved record and an unfinished offer, checked in that
 * order, before it writes any text. The buy button looks the preset up again and passes its
 * product id to OfferStore.
 */
#include "game/progression/KeysOfferPopup.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "game/progression/KeysOfferPreset.h"
#include "game/progression/OfferManager.h"
#include "game/progression/OfferStore.h"
#include "rules/progression/NumberText.h"

void KeysOfferPopup::Refresh() {
    StartRefresh();
    const OfferManager* offers = OfferManager::Instance();
    OfferPresetPtr preset = offers ? offers->GetOfferPreset(OfferType::KeysOffer) : nullptr;
    // Presets are found by their OfferType field, so the cast confirms that this one really
    // carries a KeysCount. A missing manager or preset also ends up null here, which makes offers
    // safe to use below.
    const auto* keysPreset = dynamic_cast<const KeysOfferPreset*>(preset.get());
    if (!keysPreset) {
        CloseForNothingToShow("activeKeysOfferPreset is null");
        return;
    }
    if (!offers->GetOfferSaveData(OfferType::KeysOffer)) {
        CloseForNothingToShow("offerSaveData is null");
        return;
    }
    // A bought or expired offer has nothing left to sell.
    if (offers->IsOfferFinished(OfferType::KeysOffer)) {
        CloseQuietly();
        return;
    }
    if (engine::Text* text = keysText.Get()) text->SetText("x" + progression::IntText(keysPreset->KeysCount));
    if (engine::Text* text = priceText.Get()) text->SetText(OfferStore::PriceText(keysPreset->ProductId));
    ShowOffer(OfferType::KeysOffer);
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
