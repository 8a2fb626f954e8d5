#pragma once
// The keys offer: a bundle of keys.
#include "game/progression/OfferPreset.h"

class KeysOfferPreset : public OfferPreset {
public:
    int32_t KeysCount = 0;

    void ApplyRewardToPlayer() override;
};
