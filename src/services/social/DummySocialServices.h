#pragma once
// The social services of platforms without player services (the desktop, tools): they log what
// was asked. Sign-in fails at once (nobody is signed in); the cloud never reports its data ready, so
// nothing is ever uploaded or read.
#include "services/social/NativeSocialServices.h"

namespace social {

class DummyLoginService final : public ILoginService {
public:
    void Initialize(bool useCloudSaves) override;
    void SignIn() override;
    void SignOut() override;
    bool IsSignedIn() override { return _isSignedIn; }

private:
    bool _isSignedIn = false;
};

class DummyAchievementService final : public IAchievementService {
public:
    void Initialize() override;
    void ShowAchievements() override;
    bool HasAchievementsScreen() const override { return false; }
    void Unlock(const std::string& achievementsId) override;
    void SetProgress(const std::string& achievementsId, float progress) override;
};

class DummyLeaderboardService final : public ILeaderboardService {
public:
    void SetLeaderboardScore(const std::string& leaderboardId, int64_t score) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void ShowLeaderboard() override;
};

class DummyCloudService final : public ICloudService {
public:
    void Initialize(PlayTimeAction getPlayTimeAction) override;
    void RequestCloudData() override;
    void SaveToCloud(const std::string& dataString) override;
    void LoadFromCloud(TextCallback callback) override;
    void DeleteCloudData() override;
};

SocialServices CreateDummySocialServices();

}  // namespace social
