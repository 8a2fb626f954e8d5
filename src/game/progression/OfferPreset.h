#pragma once
// What an offer sells: the store product, how long the offer runs and, in the subclasses, the contents.
// Presets are scene data, shared by the offer manager and the store.
#include <cstdint>
#include <memory>
#include <string>

#include "rules/progression/OfferType.h"

class OfferPreset {
public:
    virtual ~OfferPreset() = default;

    ::OfferType OfferType = ::OfferType::StarterPack;
    std::string ProductId;
    int32_t LeftTime = 0;  // the offer's duration in seconds

    // Credits the contents to the player; the store runs it once per successful purchase.
    virtual void ApplyRewardToPlayer() {}
};

using OfferPresetPtr = std::shared_ptr<OfferPreset>;
