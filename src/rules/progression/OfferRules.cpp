/*
 * Decides from the started offers, the levels finished and the hints owned which offer may start
 * next, and runs down the time of the unfinished ones. The presence of a record is what marks an
 * offer as started, so a type with a record is not picked again. The picking functions only return
 * a type and add no record. AdvanceOffers is the one function here that changes the records
 * itself.
 */
#include "rules/progression/OfferRules.h"

#include <algorithm>

#include "rules/progression/Saturate.h"

namespace progression {

const OfferSaveData* FindOfferRecord(const OfferRecords& records, OfferType type) {
    auto it =
        std::find_if(records.begin(), records.end(), [type](const OfferSaveData& r) { return r.OfferType == type; });
    // The pointer leads into the vector, so adding or removing records can invalidate it.
    return it == records.end() ? nullptr : &*it;
}

OfferSaveData* FindOfferRecord(OfferRecords& records, OfferType type) {
    auto it =
        std::find_if(records.begin(), records.end(), [type](const OfferSaveData& r) { return r.OfferType == type; });
    return it == records.end() ? nullptr : &*it;
}

const OfferSaveData* FirstUnfinishedOffer(const OfferRecords& records) {
    auto it = std::find_if(records.begin(), records.end(), [](const OfferSaveData& r) { return !r.IsFinished; });
    return it == records.end() ? nullptr : &*it;
}

bool IsOfferStarted(const OfferRecords& records, OfferType type) { return FindOfferRecord(records, type) != nullptr; }

bool IsOfferFinished(const OfferRecords& records, OfferType type) {
    const OfferSaveData* record = FindOfferRecord(records, type);
    return record && record->IsFinished;
}

bool HasRunningOffer(const OfferRecords& records) { return FirstUnfinishedOffer(records) != nullptr; }

std::optional<OfferType> OfferToStartOnLevelsScene(const OfferRecords& records, int32_t mapsFinished, int32_t hints) {
    // One offer at a time: an unfinished record of any type blocks all the rules below.
    if (HasRunningOffer(records)) return std::nullopt;
    // Hints left over skip both starter packs but not the last rule, so a player with hints and 22
    // finished levels can still get the keys offer.
    if (mapsFinished >= LEVEL_TO_SHOW_STARTER_PACK && hints == 0 && !IsOfferStarted(records, OfferType::StarterPack))
        return OfferType::StarterPack;
    if (mapsFinished >= LEVEL_TO_SHOW_STARTER_PACK2 && hints == 0 &&
        !IsOfferStarted(records, OfferType::StarterPack2) && IsOfferFinished(records, OfferType::StarterPack))
        return OfferType::StarterPack2;
    if (mapsFinished >= LEVEL_TO_SHOW_KEYS_OFFER && !IsOfferStarted(records, OfferType::KeysOffer))
        return OfferType::KeysOffer;
    return std::nullopt;
}

bool ShouldCheckOfferAfterShop(const OfferRecords& records, bool isBuyStarted) {
    return !isBuyStarted && !HasRunningOffer(records);
}

std::optional<OfferType> OfferToStartAfterShop(const OfferRecords& records, int32_t hints) {
    // Until the first pack has started, this branch always returns, so the second pack is not
    // considered. Running offers are not tested here; ShouldCheckOfferAfterShop does that.
    if (!IsOfferStarted(records, OfferType::StarterPack)) {
        if (hints <= 0) return OfferType::StarterPack;
        return std::nullopt;
    }
    if (!IsOfferStarted(records, OfferType::StarterPack2)) {
        if (IsOfferFinished(records, OfferType::StarterPack) && hints <= 0) return OfferType::StarterPack2;
    }
    return std::nullopt;
}

void AdvanceOffers(OfferRecords& records, int32_t deltaSeconds) {
    // A clock set back gives no time back: a 12-hour offer never grows past its twelve hours.
    if (deltaSeconds <= 0) return;
    for (OfferSaveData& record : records) {
        if (record.IsFinished) continue;
        record.LeftTime = AddSaturating(record.LeftTime, -static_cast<int64_t>(deltaSeconds));
        // Exactly 0 still counts as running: 10 seconds left minus 10 stays unfinished, and one
        // more second finishes it at -1.
        if (record.LeftTime < 0) record.IsFinished = true;
    }
}

}  // namespace progression
