/*
 * Finds the kind of a reward type, has the caller's translator turn its term into text, and adds a
 * second bulleted line when the reward also carries the x2 charge.
 */
#include "rules/progression/ChestRewardText.h"

#include "rules/progression/ChestRewardKinds.h"

namespace progression {

const char* ChestRewardDescriptionKey(ChestRewardType type) {
    const ChestRewardKind* kind = FindChestRewardKind(type);
    // A type with no kind yields the empty key, which still goes through translate.
    return kind ? kind->DescriptionTerm : "";
}

std::string ChestRewardDescription(const ChestReward& reward, const Translate& translate) {
    const std::string text = translate(ChestRewardDescriptionKey(reward.RewardType));
    if (!reward.HasX2Tokens) return text;
    return "- " + text + " \n- " + translate("Reward/x2Tokens_Description");
}

}  // namespace progression
