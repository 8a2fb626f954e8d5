#pragma once
// A starter pack: hints, keys and both double charges at once.
#include <string>

#include "game/progression/OfferPreset.h"

class StarterPackPreset : public OfferPreset {
public:
    std::string ProfitPercentage;  // shown as is
    int32_t HintsCount = 0;
    int32_t X2ExpaCount = 0;
    int32_t X2KeysCount = 0;
    int32_t KeysCount = 0;
    std::string TitleKey;
    int32_t StarterPackNum = 1;  // 1 for the first pack, 2 for the second

    void ApplyRewardToPlayer() override;
    // The translated title; from the second pack on followed by a space and the number.
    std::string GetTitle() const;
};
