/*
 * Polls the offer manager for the offer's record and keeps the seconds last seen in _shown, so
 * frequent calls format a new text just once per changed value.
 */
#include "game/progression/OfferPopupCountdown.h"

#include "engine/Text.h"
#include "game/progression/OfferManager.h"
#include "services/time/Misc.h"

bool OfferPopupCountdown::Refresh(OfferType offerType) {
    const OfferManager* offers = OfferManager::Instance();
    const OfferSaveData* record = offers ? offers->GetOfferSaveData(offerType) : nullptr;
    if (!record) return false;
    if (_shown != record->LeftTime) {
        _shown = record->LeftTime;
        if (engine::Text* text = label.Get()) text->SetText(Misc::SecondsToString(record->LeftTime));
    }
    return true;
}
