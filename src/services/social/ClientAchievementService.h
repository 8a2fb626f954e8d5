#pragma once
// Achievements through a platform's game-services client (Play Games, Game Center); report outcomes are not
// used. The platforms differ only in the client type.
#include <memory>
#include <string>

#include "services/social/NativeSocialServices.h"

namespace social {

template <typename Client>
class ClientAchievementService final : public IAchievementService {
public:
    explicit ClientAchievementService(std::shared_ptr<Client> client) : _client(std::move(client)) {}
    void Initialize() override {}
    void ShowAchievements() override { _client->ShowAchievementsUI(); }
    void Unlock(const std::string& achievementsId) override { _client->ReportProgress(achievementsId, 100.0); }
    void SetProgress(const std::string& achievementsId, float progress) override {
        _client->ReportProgress(achievementsId, progress);
    }

private:
    std::shared_ptr<Client> _client;
};

}  // namespace social
