#pragma once
// The one entry point for the platform's player services: sign-in, achievements, leaderboards and
// the cloud saved-game slot. It signs the player in at the end of start-up and, once signed in
// with cloud saves on, makes the cloud data available to the cloud save.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "services/social/NativeSocialServices.h"

namespace services {

class NativeSocialManager : public engine::Component {
public:
    ~NativeSocialManager() override;
    static NativeSocialManager* Instance() { return _instance; }

    // Services to use instead of the platform's (tests, development builds); before Init.
    void UseServices(social::SocialServices services) { _overrideServices = std::move(services); }

    // getPlayTimeAction: the game's clock in whole seconds.
    void Init(social::ICloudService::PlayTimeAction getPlayTimeAction, bool useCloudSaves);
    // Signs in.
    void PostStartGame();

    void SignIn();
    void SignOut();
    bool IsSignedIn();

    void ShowAchievements();
    // A platform achievements screen exists to show (not before Init, never with the stand-ins).
    bool HasAchievementsScreen() const;
    void Unlock(const std::string& achievementsId);
    void SetProgress(const std::string& achievementsId, float progress);

    void SetLeaderboardScore(const std::string& leaderboardId, int64_t score);
    // An empty identifier shows every leaderboard.
    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowLeaderboard();

    // T is a cloud data type built empty and filled from the cloud text. Before the cloud data
    // is ready (or when the read fails) the callback is never called.
    template <typename T>
    void LoadCloudData(std::function<void(T&)> callback) {
        LoadCloudText([callback](const std::string& text) {
            T data;
            data.LoadFromString(text);
            if (callback) callback(data);
        });
    }
    void SaveToCloud(social::ICloudData& cloudData);
    void DeleteCloudData();

    bool IsCloudDataLoaded() const { return _isCloudDataLoaded; }
    bool IsInitialized() const { return _isInitialized; }

    // Raised once the cloud service reports its data ready.
    engine::Event<> CloudDataLoadedEvent;

    void Awake() override;
    void OnDestroy() override;

private:
    void LoadCloudText(social::ICloudService::TextCallback callback);
    bool CheckInitialized() const;
    void OnSignedIn(bool success);
    void CloudDataLoaded();

    static inline NativeSocialManager* _instance = nullptr;
    std::optional<social::SocialServices> _overrideServices;
    std::unique_ptr<social::ILoginService> _loginService;
    std::unique_ptr<social::IAchievementService> _achievementService;
    std::unique_ptr<social::ILeaderboardService> _leaderboardService;
    std::unique_ptr<social::ICloudService> _cloudService;
    bool _useCloudSaves = false;
    bool _isInitialized = false;
    bool _isCloudDataLoaded = false;
};

}  // namespace services
