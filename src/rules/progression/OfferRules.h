#pragma once
// When an offer starts and how its time runs down, over the list of started offers. Pure rules: the callers
// hand in the levels finished (level rewards paid) and the hints the player owns.
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/progression/OfferSaveData.h"
#include "rules/progression/OfferType.h"

namespace progression {

inline constexpr int32_t LEVEL_TO_SHOW_STARTER_PACK = 13;
inline constexpr int32_t LEVEL_TO_SHOW_KEYS_OFFER = 22;
inline constexpr int32_t LEVEL_TO_SHOW_STARTER_PACK2 = 30;

using OfferRecords = std::vector<OfferSaveData>;

// The first record of the type, or null.
const OfferSaveData* FindOfferRecord(const OfferRecords& records, OfferType type);
OfferSaveData* FindOfferRecord(OfferRecords& records, OfferType type);
// The first record that is not finished, or null.
const OfferSaveData* FirstUnfinishedOffer(const OfferRecords& records);
bool IsOfferStarted(const OfferRecords& records, OfferType type);
// The first record of the type is finished (false when there is none).
bool IsOfferFinished(const OfferRecords& records, OfferType type);
bool HasRunningOffer(const OfferRecords& records);

// The level-selection screen opened: the offer to start, if any (first rule that applies wins).
std::optional<OfferType> OfferToStartOnLevelsScene(const OfferRecords& records, int32_t mapsFinished, int32_t hints);
// The hints shop closed: whether to look again after the short wait (no purchase started, nothing running).
bool ShouldCheckOfferAfterShop(const OfferRecords& records, bool isBuyStarted);
// After the wait: the starter pack to start, if any. The levels finished do not matter here.
std::optional<OfferType> OfferToStartAfterShop(const OfferRecords& records, int32_t hints);

// Every running record loses deltaSeconds (stopping at the end of the 32-bit range) and finishes once its
// time is below 0. A negative delta (the clock set back) changes nothing.
void AdvanceOffers(OfferRecords& records, int32_t deltaSeconds);

}  // namespace progression
