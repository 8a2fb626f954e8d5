#pragma once
// Score arithmetic: what one level pays, and the booster charges that double a reward.
// Pure rules: no engine header.
#include <cstdint>

namespace progression {

// (level + 9) × 10^(world − 1) for worlds 1 to 4; 0 for any other world.
int32_t ScoreForLevel(int worldNumber, int levelNumber);

// One reward line of a finished level: the base, what a double charge adds, and the sum.
struct DoubledReward {
    int32_t Base = 0;
    int32_t Bonus = 0;
    int32_t Total = 0;
    bool ChargeSpent = false;
};

// A charge count above 0 doubles the base and spends one charge.
DoubledReward ApplyDoubleCharge(int32_t base, int32_t chargeCount);

}  // namespace progression
