#pragma once
// The running state of one started offer, and the save form of the list of them (the game's "offers"
// dictionary: one key "Offers" holding one dictionary per record, in the order the offers started).
#include <cstdint>
#include <vector>

#include "framework/Dictionary.h"
#include "progression/OfferType.h"

struct OfferSaveData {
    ::OfferType OfferType = ::OfferType::StarterPack;
    int32_t LeftTime = 0;  // seconds left; negative once the offer ran out
    bool IsFinished = false;

    bool operator==(const OfferSaveData&) const = default;
};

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
