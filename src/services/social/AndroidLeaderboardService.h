/*
 * Passes scores and requests for leaderboard screens on to a shared Play Games client.
 */
#pragma once
// Leaderboards through Play Games; report outcomes are not used.
#include <memory>

#include "services/social/NativeSocialPlatformClients.h"
#include "services/social/NativeSocialServices.h"

namespace social {

class AndroidLeaderboardService final : public ILeaderboardService {
public:
    // The client must not be null, since the methods below dereference it without a check.
    explicit AndroidLeaderboardService(std::shared_ptr<IPlayGamesClient> client) : _client(std::move(client)) {}
    void SetLeaderboardScore(const std::string& leaderboardId, int64_t score) override {
        // The client takes the score first and the board id second, the reverse of this method's
        // own order.
        _client->ReportScore(score, leaderboardId);
    }
    void ShowLeaderboard(const std::string& leaderboardId) override { _client->ShowLeaderboardUI(leaderboardId); }
    void ShowLeaderboard() override { _client->ShowAllLeaderboardsUI(); }

private:
    std::shared_ptr<IPlayGamesClient> _client;
};

}  // namespace social
