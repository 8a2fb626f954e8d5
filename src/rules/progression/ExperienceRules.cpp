/*
 * Takes the experience a level pays from GameShape and rolls a gain into the player's level,
 * carrying over what is left after a level-up.
 */
#include "rules/progression/ExperienceRules.h"

#include <limits>

#include "rules/GameShape.h"
#include "rules/progression/Saturate.h"

namespace progression {

bool IsValidWorld(int worldNumber) { return GameShape::IsWorld(worldNumber); }

int ExpaPerLevel(int worldNumber) { return IsValidWorld(worldNumber) ? GameShape::World(worldNumber).ExpaPerLevel : 0; }

int32_t MaxExpa(int32_t level) {
    if (level < 0) return std::numeric_limits<int32_t>::max();
    return Saturate(10 * (static_cast<int64_t>(level) + 1));
}

ExpaGain AddExpa(int32_t level, int32_t expa, int32_t gain) {
    // Summed in 64 bits so that a large gain cannot wrap before it is compared.
    const int64_t sum = static_cast<int64_t>(expa) + gain;
    const int32_t max = MaxExpa(level);
    // Reaching the maximum exactly levels up. Level 0 needs 10, so 7 + 5 gives level 1 with 2
    // left.
    if (sum < max) return {level, Saturate(sum), false};
    return {Saturate(static_cast<int64_t>(level) + 1), Saturate(sum - max), true};
}

}  // namespace progression
