#pragma once
// The save form of the started offers (the game's "offers" dictionary: one key "Offers" holding one
// dictionary per record, in the order the offers started).
#include <vector>

#include "rules/progression/OfferSaveData.h"
#include "rules/save/Dictionary.h"

namespace OfferSaveLayout {

inline constexpr const char* OFFERS_KEY = "Offers";
inline constexpr const char* OFFER_TYPE_KEY = "OfferType";
inline constexpr const char* LEFT_TIME_KEY = "LeftTime";
inline constexpr const char* IS_FINISHED_KEY = "IsFinished";

// "Offers" is always written, possibly empty; each value equal to 0 / false is left out.
SaveDictionary ToDictionary(const std::vector<OfferSaveData>& records);
// Replaces records from data. A missing dictionary keeps them; without "Offers" they are cleared. An element
// that is no dictionary gives a starter-pack record with 0 seconds, not finished.
void FromDictionary(const SaveDictionary* data, std::vector<OfferSaveData>& records);

}  // namespace OfferSaveLayout
