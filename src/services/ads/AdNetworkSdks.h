#pragma once
// What the AdMob and Appodeal services need of the networks' client libraries, named as calls of
// our own. The mobile builds implement these over the real libraries; the desktop has none, so
// those services report themselves unavailable there. Callbacks may arrive on any thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

// --- AdMob ---

struct AdMobAdapterStatus {
    std::string name;
    std::string initializationState;
};

class IAdMobRewardedAd {
public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void()> opening;
        std::function<void(const std::string& error)> failedToShow;
        std::function<void(double amount, const std::string& type)> userEarnedReward;
        std::function<void()> closed;
    };
    virtual ~IAdMobRewardedAd() = default;
    virtual void SetHandlers(Handlers handlers) = 0;
    // With a default ad request.
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual bool IsLoaded() = 0;
};

class IAdMobSdk {
public:
    using InitializationComplete = std::function<void(const std::vector<AdMobAdapterStatus>&)>;
    virtual ~IAdMobSdk() = default;
    virtual void Initialize(InitializationComplete onComplete) = 0;
    virtual std::unique_ptr<IAdMobRewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
};

// --- Appodeal ---

class IAppodealRewardedVideoListener {
public:
    virtual ~IAppodealRewardedVideoListener() = default;
    virtual void OnRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShown() = 0;
    virtual void OnRewardedVideoShowFailed() = 0;
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    virtual void OnRewardedVideoFinished(double amount, const std::string& name) = 0;
    virtual void OnRewardedVideoExpired() = 0;
    virtual void OnRewardedVideoClicked() = 0;
};

class IAppodealSdk {
public:
    static constexpr int REWARDED_VIDEO = 128;
    static constexpr int INTERSTITIAL = 3;

    virtual ~IAppodealSdk() = default;
    virtual void DisableLocationPermissionCheck() = 0;
    virtual void DisableNetwork(const std::string& network) = 0;
    virtual void Initialize(const std::string& appKey, int adTypes, bool hasConsent) = 0;
    // Null unregisters. The listener must outlive its registration.
    virtual void SetRewardedVideoCallbacks(IAppodealRewardedVideoListener* listener) = 0;
    virtual bool Show(int adTypes) = 0;
    virtual bool IsLoaded(int adTypes) = 0;
};

}  // namespace services
