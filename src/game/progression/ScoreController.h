#pragma once
// The score: one number that only grows, submitted to the leaderboard after every change, and the
// best score one level has paid (the base of a chest's score reward). Owned by the game manager.
#include <cstdint>

#include "game/progression/ILeaderboardService.h"
#include "rules/save/Dictionary.h"
#include "services/core/SecureValue.h"

class ScoreController {
public:
    ScoreController();
    ScoreController(const ScoreController&) = delete;
    ScoreController& operator=(const ScoreController&) = delete;

    int32_t Score() const { return _score.Value(); }
    int32_t MaxGetScoreFromMap() const { return _maxGetScoreFromMap.Value(); }

    // The chosen world and level (after a completion the level already names the next one).
    int32_t GetScoreFromMap();
    // (level + 9) × 10^(world − 1); raises the best value. A bad world logs "Wrong worldNum: {0}", pays 0.
    int32_t GetScoreFromMap(int worldNum, int levelNum);
    int32_t GetDefaultScoreFromChest() const { return MaxGetScoreFromMap(); }
    void AddScore(int32_t addingScore);
    // Never lowers the score; submits the current score in every case.
    void UpdateScore(int32_t newScore);

    // The leaderboard button.
    void ShowLeaderboard() { _leaderboard->ShowLeaderboard(); }

    // Null restores the built-in "no leaderboard" service. Not owned.
    void SetLeaderboard(ILeaderboardService* leaderboard);

    SaveDictionary SaveToDictionary() const;
    void LoadFromDictionary(const SaveDictionary* data);

private:
    services::SecureInt _score;
    services::SecureInt _maxGetScoreFromMap;
    NoLeaderboardService _noLeaderboard;
    ILeaderboardService* _leaderboard;
};
