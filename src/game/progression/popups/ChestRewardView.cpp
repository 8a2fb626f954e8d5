/*
 * Switches the chest reward picture to the kind that was drawn and writes its amount into the
 * matching label.
 */
#include "game/progression/popups/ChestRewardView.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/progression/NumberText.h"

void ChestRewardView::SetReward(const ChestReward& reward) {
    // Everything goes off first, since the view may still show the previous reward.
    for (const auto& root : roots)
        if (root) root->SetActive(false);
    const auto index = static_cast<size_t>(reward.RewardType);
    // A kind outside the array fails the bounds check and leaves all pictures hidden instead of
    // reading past the end.
    if (index < roots.size() && roots[index]) roots[index]->SetActive(true);
    const std::string amount = progression::IntText(reward.RewardNum);
    switch (reward.RewardType) {
        case ChestRewardType::Expa:
            if (expaAmount) expaAmount->SetText(amount);
            break;
        case ChestRewardType::Score:
            if (scoreAmount) scoreAmount->SetText(amount);
            break;
        case ChestRewardType::Hints:
            if (hintsAmount) hintsAmount->SetText(amount);
            break;
        default: break;
    }
}
