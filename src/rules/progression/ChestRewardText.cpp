/*
 * Picks a translation key for the reward type and passes it through the caller's translate
 * function. When the reward carries tokens, a second term is translated and both are joined as a
 * two-line list.
 */
#include "rules/progression/ChestRewardText.h"

namespace progression {

const char* ChestRewardDescriptionKey(ChestRewardType type) {
    switch (type) {
        case ChestRewardType::x2Expa: return "Reward/x2Expa_Description";
        case ChestRewardType::x2Score: return "Reward/x2Score_Description";
        case ChestRewardType::WinAgain: return "Reward/WinAgain_Description";
        case ChestRewardType::Expa: return "Reward/Expa_Description";
        case ChestRewardType::Score: return "Reward/Score_Description";
        case ChestRewardType::Hints: return "Reward/Hints_Description";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "";
}

std::string ChestRewardDescription(const ChestReward& reward, const Translate& translate) {
    const std::string text = translate(ChestRewardDescriptionKey(reward.RewardType));
    if (!reward.HasX2Tokens) return text;
    return "- " + text + " \n- " + translate("Reward/x2Tokens_Description");
}

}  // namespace progression
