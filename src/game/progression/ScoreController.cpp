/*
 * Keeps the player's score and the highest score a single level has paid, and carries both to and
 * from the save data. Additions go through UpdateScore, which lets the score rise but not fall and
 * then reports it to the leaderboard.
 */
#include "game/progression/ScoreController.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "game/progression/GameState.h"
#include "rules/progression/Saturate.h"
#include "rules/progression/ScoreRules.h"
#include "services/saving/DictionaryExtensions.h"

using namespace services;

namespace {
constexpr const char* SCORE_KEY = "score";
constexpr const char* MAX_SCORE_FROM_MAP_KEY = "maxScoreFromMap";
}  // namespace

// Points at the built-in service from the start, so the leaderboard calls need no null check.
ScoreController::ScoreController() : _leaderboard(&_noLeaderboard) {}

int32_t ScoreController::GetScoreFromMap() { return GetScoreFromMap(GameState::chosenWorld, GameState::chosenLevel); }

int32_t ScoreController::GetScoreFromMap(int worldNum, int levelNum) {
    const int32_t score = progression::ScoreForLevel(worldNum, levelNum);
    // Zero is how the rules report a bad world. A valid one pays, for example, (3 + 9) × 10 = 120
    // for world 2, level 3.
    if (score == 0) {
        engine::Log::Error(fmt::format("Wrong worldNum: {0}", worldNum));
        return 0;
    }
    if (score > MaxGetScoreFromMap()) _maxGetScoreFromMap.SetValue(score);
    return score;
}

void ScoreController::AddScore(int32_t addingScore) { UpdateScore(progression::AddSaturating(Score(), addingScore)); }

void ScoreController::UpdateScore(int32_t newScore) {
    // With a score of 50, a new value of 40 is ignored and 50 is submitted again.
    if (newScore > Score()) _score.SetValue(newScore);
    _leaderboard->SetLeaderboardScore(Score());
}

void ScoreController::SetLeaderboard(ILeaderboardService* leaderboard) {
    _leaderboard = leaderboard ? leaderboard : &_noLeaderboard;
}

SaveDictionary ScoreController::SaveToDictionary() const {
    SaveDictionary data = SaveDictionary::object();
    DictionaryExtensions::SetInt(data, SCORE_KEY, Score(), 0, true);
    DictionaryExtensions::SetInt(data, MAX_SCORE_FROM_MAP_KEY, MaxGetScoreFromMap(), 0, true);
    return data;
}

void ScoreController::LoadFromDictionary(const SaveDictionary* data) {
    if (!data) return;
    // Written directly rather than through UpdateScore, so loading can also lower the score and
    // submits nothing to the leaderboard.
    _score.SetValue(DictionaryExtensions::GetInt(data, SCORE_KEY, 0));
    _maxGetScoreFromMap.SetValue(DictionaryExtensions::GetInt(data, MAX_SCORE_FROM_MAP_KEY, 0));
}
