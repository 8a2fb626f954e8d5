#pragma once
// Where score changes go: the platform leaderboard, reached through the cloud save and social
// services once they exist.
#include <cstdint>

class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;
    virtual void SetLeaderboardScore(int32_t score) = 0;
};

// This build has no leaderboard service: every submission is logged as not sent.
class NoLeaderboardService final : public ILeaderboardService {
public:
    void SetLeaderboardScore(int32_t score) override;
};
