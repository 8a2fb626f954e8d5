#pragma once
// The chest draw: which reward one chest pays and how much. The random source is injected so
// every branch can be driven from a table. Pure rules: no engine header.
#include <cstdint>

#include "rules/progression/ChestReward.h"

namespace progression {

inline constexpr double CHEST_AMOUNT_MIN = 0.5;
inline constexpr double CHEST_AMOUNT_MAX = 2.0;
inline constexpr int32_t CHEST_HINTS_MIN = 1;
inline constexpr int32_t CHEST_HINTS_MAX = 3;
// A double-keys charge comes along when the extra draw is above this.
inline constexpr double CHEST_X2_TOKENS_THRESHOLD = 0.8;

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Both ends inclusive.
    virtual int32_t IntInclusive(int32_t min, int32_t max) = 0;
    virtual double RealInclusive(double min, double max) = 0;
};

struct ChestDrawInput {
    bool ScoreUnlocked = false;
    int32_t DefaultScore = 0;  // best score one level has paid
    int32_t DefaultExpa = 0;   // best experience one level has paid
};

// Draws in this order: the type (0..5), then the amount (a real in [0.5, 2.0] for experience and
// score, an integer in [1, 3] for hints), then the double-keys draw in [0, 1]. A score draw while the
// score is locked turns into experience.
ChestReward DrawChestReward(const ChestDrawInput& input, IRandomSource& random);

}  // namespace progression
