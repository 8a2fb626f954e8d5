/*
 * Fills the starter pack popup from the offer manager's data and sends the purchase to the store.
 * Refresh finds the preset through FindPreset, then checks its save record and whether it is
 * finished, and writes the texts only when all of that holds. In the other cases the popup is
 * closed. Nothing is granted here: the buy button only passes a product id on.
 */
#include "game/progression/StarterPackPopup.h"

#include "dialogs/kit/LocalizedText.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "game/progression/OfferManager.h"
#include "game/progression/OfferStore.h"
#include "game/progression/StarterPackPreset.h"
#include "rules/progression/NumberText.h"

namespace {
bool IsStarterPack(OfferType type) { return type == OfferType::StarterPack || type == OfferType::StarterPack2; }

std::string Amount(int32_t value) { return "x" + progression::IntText(value); }

// A label that is unassigned or gone is skipped, so the remaining texts are still filled.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}
}  // namespace

// The active offer wins if it is a starter pack. Otherwise the first unfinished starter pack in
// the order of the save records is taken. The result is a borrowed pointer, meant for use at once
// and not for keeping.
const StarterPackPreset* StarterPackPopup::FindPreset() const {
    const OfferManager* offers = OfferManager::Instance();
    if (!offers) return nullptr;
    OfferPresetPtr preset = offers->ActiveOfferPreset;
    if (!preset || !IsStarterPack(preset->OfferType)) {
        // Drops an active offer of another type, so that it cannot reach the cast below when no
        // record matches.
        preset = nullptr;
        for (const OfferSaveData& record : offers->OfferSaves) {
            if (!record.IsFinished && IsStarterPack(record.OfferType)) {
                preset = offers->GetOfferPreset(record.OfferType);
                break;
            }
        }
    }
    // A null preset stays null through the cast, and a preset of another class becomes null too,
    // so the caller needs just one test.
    return dynamic_cast<const StarterPackPreset*>(preset.get());
}

void StarterPackPopup::Refresh() {
    StartRefresh();
    const StarterPackPreset* preset = FindPreset();
    if (!preset) {
        CloseForNothingToShow("ActiveStarterPackPreset is null");
        return;
    }
    const OfferManager* offers = OfferManager::Instance();
    // The record must exist before the finished state is asked for; a preset without one counts as
    // nothing to show.
    if (!offers || !offers->GetOfferSaveData(preset->OfferType)) {
        CloseForNothingToShow("offerSaveData is null");
        return;
    }
    // A bought or expired offer has nothing left to sell.
    if (offers->IsOfferFinished(preset->OfferType)) {
        // A finished offer is an ordinary end, so no reason is passed on as in the two cases
        // above.
        CloseQuietly();
        return;
    }
    SetText(titleText, preset->GetTitle());
    // The badge says "{0} more!" in the player's language where it has a term, else the bare figure.
    if (engine::Text* profit = profitText.Get()) {
        // A disabled LocalizedText counts as absent; the figure is then written straight into the
        // label. Otherwise the term stays the same and only its argument changes.
        if (auto* localized = profit->gameObject().GetComponent<LocalizedText>(); localized && localized->Enabled())
            localized->SetTerm(localized->term, {preset->ProfitPercentage});
        else
            profit->SetText(preset->ProfitPercentage);
    }
    // Amounts carry a prefix, so a count of 3 reads "x3".
    SetText(hintsText, Amount(preset->HintsCount));
    SetText(x2ExpaText, Amount(preset->X2ExpaCount));
    SetText(x2KeysText, Amount(preset->X2KeysCount));
    SetText(keysText, Amount(preset->KeysCount));
    SetText(priceText, OfferStore::PriceText(preset->ProductId));
    ShowOffer(preset->OfferType);
}

void StarterPackPopup::OnBuyClicked() {
    const OfferManager* offers = OfferManager::Instance();
    if (!offers || !offers->ActiveOfferPreset) {
        engine::Log::Error("activeOfferPreset is null");
        return;
    }
    OfferStore::BuyProduct(offers->ActiveOfferPreset->ProductId);
}
