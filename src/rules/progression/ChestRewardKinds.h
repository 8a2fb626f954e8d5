#pragma once
// The kinds of chest reward, one row each in the order of ChestRewardType: how each is named, drawn and
// described. A new reward type does not compile until it has its row here. Pure rules: no engine header.
#include <array>
#include <cstddef>
#include <iterator>

#include "rules/progression/ChestReward.h"

namespace progression {

struct ChestRewardKind {
    ChestRewardType Type;
    const char* Icon;             // icon name of the dialog kit
    const char* NameTerm;         // translation term of its name
    const char* DescriptionTerm;  // translation term of its description line
    bool Booster;                 // a charge for the next level: the icon wears an "x2" badge (not win-again)
    bool HasAmount;               // the dialog shows how much was paid
};

inline constexpr ChestRewardKind CHEST_REWARD_KINDS[] = {
    {ChestRewardType::x2Expa, "experience", "Reward/x2Expa", "Reward/x2Expa_Description", true, false},
    {ChestRewardType::x2Score, "score", "Reward/x2Score", "Reward/x2Score_Description", true, false},
    {ChestRewardType::WinAgain, "replay", "Reward/WinAgain", "Reward/WinAgain_Description", false, false},
    {ChestRewardType::Expa, "experience", "Reward/Expa", "Reward/Expa_Description", false, true},
    {ChestRewardType::Score, "score", "Reward/Score", "Reward/Score_Description", false, true},
    {ChestRewardType::Hints, "hint", "Reward/Hints", "Reward/Hints_Description", false, true},
};

#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
// Row of a type. Every enumerator must be listed: a new one stops the build here until it has its row.
constexpr std::size_t ChestRewardRow(ChestRewardType type) {
    switch (type) {
        case ChestRewardType::x2Expa: return 0;
        case ChestRewardType::x2Score: return 1;
        case ChestRewardType::WinAgain: return 2;
        case ChestRewardType::Expa: return 3;
        case ChestRewardType::Score: return 4;
        case ChestRewardType::Hints: return 5;
    }
    return std::size(CHEST_REWARD_KINDS);
}
#pragma GCC diagnostic pop

constexpr bool RowsFollowTheTypes() {
    for (std::size_t i = 0; i < std::size(CHEST_REWARD_KINDS); ++i)
        if (ChestRewardRow(CHEST_REWARD_KINDS[i].Type) != i || static_cast<std::size_t>(CHEST_REWARD_KINDS[i].Type) != i)
            return false;
    return true;
}
static_assert(std::size(CHEST_REWARD_KINDS) == CHEST_REWARD_TYPES_COUNT, "one row per chest reward type");
static_assert(RowsFollowTheTypes(), "the rows follow ChestRewardType, one each");

// The row of a stored type; null for a number outside the enumeration.
constexpr const ChestRewardKind* FindChestRewardKind(ChestRewardType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(CHEST_REWARD_KINDS) ? &CHEST_REWARD_KINDS[index] : nullptr;
}

}  // namespace progression
