#pragma once
// What finishing a level pays and shows, computed in one go so the completion popup only applies it
// and fills its rows: experience, score and keys (each doubled by a held charge, which is spent), the
// room-point bar, the finished-levels count and the progress text. Pure rules: no engine header.
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/progression/ScoreRules.h"

namespace progression {

struct LevelRewardInput {
    int World = 1;
    int ChosenLevel = 1;    // the level after the finished one (it stays 60 after level 60)
    int32_t BaseExpa = 0;   // what the world pays in experience
    int32_t BaseScore = 0;  // what the chosen level pays in score
    int32_t ExpaX2Count = 0;
    int32_t ScoreX2Count = 0;
    int32_t TokensX2Count = 0;
    bool ShowRoomPoints = false;  // the finished level was the highest unlocked one
    int32_t FinishedLevels = 0;   // levels of the world finished, this one included
    int32_t MapsFinishedCount = 0;
};

struct RoomPointBar {
    bool Visible = false;
    float Fill = 0;  // 0.5 after an odd count, 1 after an even one
    bool PlusVisible = false;
};

struct LevelRewardPlan {
    DoubledReward Expa;
    DoubledReward Score;
    DoubledReward Keys;
    RoomPointBar RoomPoints;
    int32_t MapsFinishedCount = 0;  // after this reward
    std::string ProgressText;       // "{world}_{level}" for analytics
};

LevelRewardPlan PlanLevelReward(const LevelRewardInput& input);

// The greyed total beside the video offer: "({2 × keys} {with ad})".
std::string GreyedKeysText(int32_t totalKeys, std::string_view withAdText);
// Share of finished levels whose keys a video doubled, whole percent.
int32_t AdsMapPercent(int32_t mapsFinishedAdsCount, int32_t mapsFinishedCount);
// Asked after every tenth chosen level while the game is not rated.
bool ShouldAskForRating(int chosenLevel, bool isGameRated);

}  // namespace progression
