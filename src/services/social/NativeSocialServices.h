#pragma once
// The four player services behind the social manager. Each platform has its own implementation
// of every one (Play Games on Android, Game Center and the iCloud key-value store on iOS, logging
// stand-ins everywhere else); the manager sees only these interfaces.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"

namespace social {

class ILoginService {
public:
    virtual ~ILoginService() = default;
    // Raised once per sign-in attempt with its outcome.
    engine::Event<bool> SingedInEvent;
    virtual void Initialize(bool useCloudSaves) = 0;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() = 0;
};

class IAchievementService {
public:
    virtual ~IAchievementService() = default;
    virtual void Initialize() = 0;
    virtual void ShowAchievements() = 0;
    // Whether the platform has an achievements screen to show; the stand-ins have none.
    virtual bool HasAchievementsScreen() const { return true; }
    virtual void Unlock(const std::string& achievementsId) = 0;
    // progress in percent, 0 to 100.
    virtual void SetProgress(const std::string& achievementsId, float progress) = 0;
};

class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;
    virtual void SetLeaderboardScore(const std::string& leaderboardId, int64_t score) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void ShowLeaderboard() = 0;
};

class ICloudService {
public:
    // Whole seconds; written into the saved-game metadata as the played time.
    using PlayTimeAction = std::function<int64_t()>;
    using TextCallback = std::function<void(const std::string&)>;

    virtual ~ICloudService() = default;
    // Raised when the service has its data ready for reading and writing.
    engine::Event<> CloudDataLoadedEvent;
    PlayTimeAction GetPlayTimeAction;
    virtual void Initialize(PlayTimeAction getPlayTimeAction) = 0;
    virtual void RequestCloudData() = 0;
    virtual void SaveToCloud(const std::string& dataString) = 0;
    // A failed read never calls back.
    virtual void LoadFromCloud(TextCallback callback) = 0;
    virtual void DeleteCloudData() = 0;
};

// What travels in the cloud slot: a value that turns into one text and back.
class ICloudData {
public:
    virtual ~ICloudData() = default;
    virtual std::string SaveToString() = 0;
    virtual void LoadFromString(const std::string& stringData) = 0;
};

// One implementation of each service, for one platform.
struct SocialServices {
    std::unique_ptr<ILoginService> login;
    std::unique_ptr<IAchievementService> achievements;
    std::unique_ptr<ILeaderboardService> leaderboards;
    std::unique_ptr<ICloudService> cloud;
};

// The services of the platform this build runs on: the logging stand-ins on the desktop.
SocialServices CreatePlatformSocialServices();

}  // namespace social
