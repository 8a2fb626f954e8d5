#pragma once
// The running state of one started offer (its save form is OfferSaveLayout.h).
#include <cstdint>
#include <vector>

#include "rules/progression/OfferType.h"

struct OfferSaveData {
    ::OfferType OfferType = ::OfferType::StarterPack;
    int32_t LeftTime = 0;  // seconds left; negative once the offer ran out
    bool IsFinished = false;

    bool operator==(const OfferSaveData&) const = default;
};
