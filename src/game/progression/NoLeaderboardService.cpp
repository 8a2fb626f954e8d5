/*
 * Answers each leaderboard call with one info line in the log; the score goes nowhere else.
 */
#include <fmt/format.h>

#include "engine/Log.h"
#include "game/progression/ILeaderboardService.h"

void NoLeaderboardService::SetLeaderboardScore(int32_t score) {
    engine::Log::Info(fmt::format("No leaderboard service is present; score {0} was not submitted", score));
}

void NoLeaderboardService::ShowLeaderboard() {
    engine::Log::Info("No leaderboard service is present; the leaderboard cannot be shown");
}
