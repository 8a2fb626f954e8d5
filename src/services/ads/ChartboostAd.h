#pragma once
// Chartboost is wrapped but not part of this program: it reports itself unavailable, so the ad
// manager never initialises it. Its network callbacks are kept for a build that links it.
#include "services/ads/BaseAdService.h"

namespace services {

class ChartboostAd : public BaseAdService {
public:
    std::string ServiceName() const override { return "Chartboost"; }
    std::string IsEnabledConfigKey() const override { return "IsChartboostOn"; }
    std::string ChanceConfigKey() const override { return "ChartboostChance"; }
    bool IsAvailable() const override { return false; }
    void ForceRequestAdVideo() override {}
    void ShowVideo() override;
    bool IsVideoLoaded() override { return false; }

    // Network callbacks.
    void DidInitialize(bool success);
    void DidCacheRewardedVideo() { FireVideoLoaded(); }
    void DidFailToLoadRewardedVideo(const std::string& error) { Log("Chartboost video load failed: " + error); }
    void DidCloseRewardedVideo();
    void DidCompleteRewardedVideo();
    void DidDismissRewardedVideo() { Log("Chartboost video dismiss"); }

    bool IsInitialized() const { return m_IsInitialized; }

private:
    bool m_IsInitialized = false;
};

}  // namespace services
