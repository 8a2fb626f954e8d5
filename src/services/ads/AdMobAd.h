#pragma once
// Rewarded videos from AdMob. One ad is requested per start, after the SDK has initialised. The
// loaded notification may come from another thread, so it only sets a flag that the frame update
// sees; the loaded report follows one second later.
#include <atomic>
#include <memory>
#include <string>

#include "services/ads/AdNetworkSdks.h"
#include "services/ads/BaseAdService.h"

namespace services {

class AdMobAd : public BaseAdService {
public:
    static constexpr double LOADED_REPORT_DELAY_SECONDS = 1.0;

    // Without an SDK (the desktop) the service is unavailable.
    explicit AdMobAd(std::shared_ptr<IAdMobSdk> sdk = nullptr) : _sdk(std::move(sdk)) {}

    // Scene settings: the network's rewarded-ad unit identifiers.
    void SetUnitIds(std::string androidUnitId, std::string iosUnitId) {
        _androidUnitId = std::move(androidUnitId);
        _iosUnitId = std::move(iosUnitId);
    }

    std::string ServiceName() const override { return "AdMob"; }
    std::string IsEnabledConfigKey() const override { return "IsAdMobOn"; }
    std::string ChanceConfigKey() const override { return "AdMobChance"; }
    bool IsAvailable() const override { return _sdk != nullptr; }
    void ForceRequestAdVideo() override {}
    void ShowVideo() override;
    bool IsVideoLoaded() override { return _rewardedAd && _rewardedAd->IsLoaded(); }
    void Init(IRemoteConfiguration* remoteConfiguration, LogAction logAction) override;

    void Update() override;

private:
    void OnSdkInitialized(const std::vector<AdMobAdapterStatus>& statuses);
    void CreateAndLoadRewardedAd();
    void ReportResult(VideoEndedResult result);
    engine::Routine ReportLoadedLater();

    std::shared_ptr<IAdMobSdk> _sdk;
    std::string _androidUnitId;
    std::string _iosUnitId;
    std::unique_ptr<IAdMobRewardedAd> _rewardedAd;
    std::atomic<bool> _isAdJustLoaded{false};
    // Each shown video ends with exactly one result; a close without a reward counts as skipped.
    std::atomic<bool> _isResultReported{true};  // no video is showing
};

}  // namespace services
