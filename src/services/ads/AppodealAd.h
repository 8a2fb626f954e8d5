#pragma once
// Rewarded videos from Appodeal, which caches videos on its own. A video closed before it finished
// ends as skipped; every close is followed by the closed event.
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdNetworkSdks.h"
#include "services/ads/BaseAdService.h"

namespace services {

class AppodealAd : public BaseAdService, public IAppodealRewardedVideoListener {
public:
    // Without an SDK (the desktop) the service is unavailable.
    explicit AppodealAd(std::shared_ptr<IAppodealSdk> sdk = nullptr) : _sdk(std::move(sdk)) {}
    ~AppodealAd() override;

    // Scene settings.
    void SetAppKeys(std::string androidAppKey, std::string iosAppKey) {
        _androidAppKey = std::move(androidAppKey);
        _iosAppKey = std::move(iosAppKey);
    }
    void SetUseInterstitial(bool useInterstitial) { _useInterstitial = useInterstitial; }
    void SetDisableNetworks(std::vector<std::string> networks) { _disableNetworks = std::move(networks); }

    std::string ServiceName() const override { return "Appodeal"; }
    std::string IsEnabledConfigKey() const override { return "IsAppodealOn"; }
    std::string ChanceConfigKey() const override { return "AppodealChance"; }
    bool IsAvailable() const override { return _sdk != nullptr; }
    void ForceRequestAdVideo() override {}
    void ShowVideo() override;
    bool IsVideoLoaded() override;
    void Init(IRemoteConfiguration* remoteConfiguration, LogAction logAction) override;

    void OnRewardedVideoLoaded(bool isPrecache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShown() override;
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoFinished(double amount, const std::string& name) override;
    void OnRewardedVideoExpired() override;
    void OnRewardedVideoClicked() override;

private:
    std::shared_ptr<IAppodealSdk> _sdk;
    std::string _androidAppKey;
    std::string _iosAppKey;
    bool _useInterstitial = false;
    std::vector<std::string> _disableNetworks{"startapp"};
    bool _isRegistered = false;
};

}  // namespace services
