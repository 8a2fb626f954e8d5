#pragma once
// What one opened chest paid. Plain data, shared by the chest, its popup and the panels.
#include <cstdint>

enum class ChestRewardType : int32_t {
    x2Expa = 0,
    x2Score = 1,
    WinAgain = 2,
    Expa = 3,
    Score = 4,
    Hints = 5,
};

inline constexpr int CHEST_REWARD_TYPES_COUNT = 6;

struct ChestReward {
    ChestRewardType RewardType = ChestRewardType::x2Expa;
    int32_t RewardNum = 0;  // the amount; 1 for a booster charge
    bool HasX2Tokens = false;
};
