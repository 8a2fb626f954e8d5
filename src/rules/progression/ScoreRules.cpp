/*
 * Works out what a level pays and how a double charge raises a reward, using 64-bit steps so that
 * an oversized result is caught before it is narrowed to 32 bits.
 */
#include "rules/progression/ScoreRules.h"

#include <limits>

#include "rules/progression/ExperienceRules.h"
#include "rules/progression/Saturate.h"

namespace progression {

int32_t ScoreForLevel(int worldNumber, int levelNumber) {
    if (!IsValidWorld(worldNumber)) return 0;
    int64_t scale = 1;
    for (int i = 1; i < worldNumber; ++i) scale *= 10;
    // World 3, level 5: the loop leaves scale at 100, so the score is (5 + 9) × 100 = 1400.
    const int64_t score = (static_cast<int64_t>(levelNumber) + 9) * scale;
    // Only nonsense level numbers get here; they pay nothing rather than wrap.
    if (score > std::numeric_limits<int32_t>::max() || score < std::numeric_limits<int32_t>::min()) return 0;
    return static_cast<int32_t>(score);
}

DoubledReward ApplyDoubleCharge(int32_t base, int32_t chargeCount) {
    DoubledReward reward;
    reward.Base = base;
    // The count is a copy, so nothing is deducted here; the flag tells the caller that a charge
    // was used.
    reward.ChargeSpent = chargeCount > 0;
    reward.Bonus = reward.ChargeSpent ? base : 0;
    reward.Total = AddSaturating(reward.Base, reward.Bonus);
    return reward;
}

}  // namespace progression
