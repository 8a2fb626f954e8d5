/*
 * Rolls one chest through the injected random source and returns the result as plain data. The
 * type is drawn first and decides whether an amount is drawn, so booster types use two draws and
 * the others three. A scripted source has to supply its values in that order.
 */
#include "rules/progression/ChestDraw.h"

namespace progression {

namespace {
int32_t ScaledAmount(double factor, int32_t base) {
    // Toward zero, as the amount is "the whole-number part".
    return static_cast<int32_t>(factor * static_cast<double>(base));
}
}  // namespace

ChestReward DrawChestReward(const ChestDrawInput& input, IRandomSource& random) {
    ChestReward reward;
    reward.RewardType = static_cast<ChestRewardType>(random.IntInclusive(0, CHEST_REWARD_TYPES_COUNT - 1));
    // The swap comes before the switch, so the amount is scaled from DefaultExpa and not from
    // DefaultScore.
    if (reward.RewardType == ChestRewardType::Score && !input.ScoreUnlocked) reward.RewardType = ChestRewardType::Expa;

    switch (reward.RewardType) {
        case ChestRewardType::x2Expa:
        case ChestRewardType::x2Score:
        case ChestRewardType::WinAgain: reward.RewardNum = 1; break;
        case ChestRewardType::Score:
            reward.RewardNum =
                ScaledAmount(random.RealInclusive(CHEST_AMOUNT_MIN, CHEST_AMOUNT_MAX), input.DefaultScore);
            break;
        case ChestRewardType::Expa:
            reward.RewardNum =
                ScaledAmount(random.RealInclusive(CHEST_AMOUNT_MIN, CHEST_AMOUNT_MAX), input.DefaultExpa);
            break;
        case ChestRewardType::Hints: reward.RewardNum = random.IntInclusive(CHEST_HINTS_MIN, CHEST_HINTS_MAX); break;
    }

    // The comparison is strict: a draw of exactly 0.8 brings no charge.
    reward.HasX2Tokens = random.RealInclusive(0.0, 1.0) > CHEST_X2_TOKENS_THRESHOLD;
    return reward;
}

}  // namespace progression
