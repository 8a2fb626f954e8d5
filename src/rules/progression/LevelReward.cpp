/*
 * Works out everything one finished level pays and shows, as a plan the caller applies.
 * Experience, score and keys each go through ApplyDoubleCharge with their own charge count, so one
 * can be doubled without the others.
 */
#include "rules/progression/LevelReward.h"

#include <fmt/format.h>

#include "rules/progression/KeyRules.h"
#include "rules/progression/NumberText.h"
#include "rules/progression/Saturate.h"

namespace progression {

LevelRewardPlan PlanLevelReward(const LevelRewardInput& input) {
    LevelRewardPlan plan;
    plan.Expa = ApplyDoubleCharge(input.BaseExpa, input.ExpaX2Count);
    plan.Score = ApplyDoubleCharge(input.BaseScore, input.ScoreX2Count);
    plan.Keys = ApplyDoubleCharge(TOKENS_FROM_MAP, input.TokensX2Count);

    plan.RoomPoints.Visible = input.ShowRoomPoints;
    if (plan.RoomPoints.Visible) {
        // Two finished levels make one room point: 7 leaves the bar half full, 8 fills it and
        // shows the plus.
        const bool odd = input.FinishedLevels % 2 != 0;
        plan.RoomPoints.Fill = odd ? 0.5f : 1.0f;
        plan.RoomPoints.PlusVisible = !odd;
    }

    plan.MapsFinishedCount = AddSaturating(input.MapsFinishedCount, 1);
    plan.ProgressText = IntText(input.World) + "_" + IntText(input.ChosenLevel);
    return plan;
}

std::string GreyedKeysText(int32_t totalKeys, std::string_view withAdText) {
    // Widened before doubling, so a total above half the 32-bit range does not overflow.
    return fmt::format("({0} {1})", IntText(2 * static_cast<int64_t>(totalKeys)), withAdText);
}

int32_t AdsMapPercent(int32_t mapsFinishedAdsCount, int32_t mapsFinishedCount) {
    if (mapsFinishedCount <= 0) return 0;
    // Multiplying first keeps the fraction until the end: 1 of 3 gives 33, where dividing first
    // would give 0.
    return static_cast<int32_t>(static_cast<int64_t>(mapsFinishedAdsCount) * 100 / mapsFinishedCount);
}

bool ShouldAskForRating(int chosenLevel, bool isGameRated) { return chosenLevel % 10 == 0 && !isGameRated; }

}  // namespace progression
