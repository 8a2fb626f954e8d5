/*
 * Sends scores to a shared Game Center client and opens its leaderboard screen.
 */
#pragma once
// Leaderboards through Game Center, which opens only its all-boards screen.
#include <memory>

#include "services/social/NativeSocialPlatformClients.h"
#include "services/social/NativeSocialServices.h"

namespace social {

class IosLeaderboardService final : public ILeaderboardService {
public:
    explicit IosLeaderboardService(std::shared_ptr<IGameCenterClient> client) : _client(std::move(client)) {}
    void SetLeaderboardScore(const std::string& leaderboardId, int64_t score) override {
        // The client takes the score before the board id, the reverse of this method.
        _client->ReportScore(score, leaderboardId);
    }
    // A request for one particular board opens nothing; the overload without an id is the one that
    // shows a screen.
    void ShowLeaderboard(const std::string&) override {}
    void ShowLeaderboard() override { _client->ShowLeaderboardUI(); }

private:
    std::shared_ptr<IGameCenterClient> _client;
};

}  // namespace social
