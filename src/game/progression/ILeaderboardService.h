#pragma once
// Where score changes go: the platform leaderboard, reached through the cloud save and social
// services once they exist.
#include <cstdint>

class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;
    virtual void SetLeaderboardScore(int32_t score) = 0;
    virtual void ShowLeaderboard() = 0;
};

// This build has no leaderboard service: every submission and every request to show the board is
// logged as not done.
class NoLeaderboardService final : public ILeaderboardService {
public:
    void SetLeaderboardScore(int32_t score) override;
    void ShowLeaderboard() override;
};
