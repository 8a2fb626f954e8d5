#include "game/progression/OfferPopupCountdown.h"

#include <algorithm>

#include "engine/Text.h"
#include "game/progression/OfferManager.h"
#include "services/time/Misc.h"

using namespace services;

bool OfferPopupCountdown::Refresh(OfferType offerType) {
    const OfferManager* offers = OfferManager::Instance();
    const OfferSaveData* record = offers ? offers->GetOfferSaveData(offerType) : nullptr;
    if (!record) return false;
    // A record that ran out shows 00 until the popup closes, never a time below zero.
    const int32_t left = std::max(record->LeftTime, 0);
    if (_shown != left) {
        _shown = left;
        if (engine::Text* text = label.Get()) text->SetText(Misc::SecondsToString(left));
    }
    return true;
}
