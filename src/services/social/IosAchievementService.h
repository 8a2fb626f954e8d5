/*
 * Forwards achievement calls straight to a shared Game Center client and keeps no progress of its
 * own.
 */
#pragma once
// Achievements through Game Center; report outcomes are not used.
#include <memory>

#include "services/social/NativeSocialPlatformClients.h"
#include "services/social/NativeSocialServices.h"

namespace social {

class IosAchievementService final : public IAchievementService {
public:
    explicit IosAchievementService(std::shared_ptr<IGameCenterClient> client) : _client(std::move(client)) {}
    void Initialize() override {}
    void ShowAchievements() override { _client->ShowAchievementsUI(); }
    // Game Center counts progress in percent, so 100.0 marks the achievement as complete;
    // SetProgress hands its value over on the same scale, unscaled.
    void Unlock(const std::string& achievementsId) override { _client->ReportProgress(achievementsId, 100.0); }
    void SetProgress(const std::string& achievementsId, float progress) override {
        _client->ReportProgress(achievementsId, progress);
    }

private:
    std::shared_ptr<IGameCenterClient> _client;
};

}  // namespace social
