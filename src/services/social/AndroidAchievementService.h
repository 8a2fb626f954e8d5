/*
 * Forwards achievement calls straight to a shared Play Games client and keeps no progress of its
 * own.
 */
#pragma once
// Achievements through Play Games; report outcomes are not used.
#include <memory>

#include "services/social/NativeSocialPlatformClients.h"
#include "services/social/NativeSocialServices.h"

namespace social {

class AndroidAchievementService final : public IAchievementService {
public:
    explicit AndroidAchievementService(std::shared_ptr<IPlayGamesClient> client) : _client(std::move(client)) {}
    void Initialize() override {}
    void ShowAchievements() override { _client->ShowAchievementsUI(); }
    // Progress is a percentage, so unlocking is the same client call as SetProgress with the full
    // 100.0; a SetProgress value of 50 goes out unscaled as half way.
    void Unlock(const std::string& achievementsId) override { _client->ReportProgress(achievementsId, 100.0); }
    void SetProgress(const std::string& achievementsId, float progress) override {
        _client->ReportProgress(achievementsId, progress);
    }

private:
    std::shared_ptr<IPlayGamesClient> _client;
};

}  // namespace social
