#pragma once
// The engine maker's video ad network, wrapped but not part of this program: it reports itself
// unavailable, so the ad manager never initialises it. Its Init clears the network's cache folder.
#include <string>

#include "services/ads/BaseAdService.h"

namespace services {

class VexoAdsAd : public BaseAdService {
public:
    static constexpr const char* CACHE_FOLDER = "VexoAdsCache";

    // Scene settings.
    void SetTestMode(bool testMode) { _testMode = testMode; }
    void SetGameIds(std::string androidGameId, std::string iosGameId) {
        _androidGameId = std::move(androidGameId);
        _iosGameId = std::move(iosGameId);
    }
    void SetPlacementId(std::string placementId) { _placementId = std::move(placementId); }
    // The application's temporary cache folder; empty: "cache" in the data folder.
    void SetTemporaryCachePath(std::string path) { _temporaryCachePath = std::move(path); }

    std::string ServiceName() const override { return "VexoAds"; }
    std::string IsEnabledConfigKey() const override { return "IsVexoAdsOn"; }
    std::string ChanceConfigKey() const override { return "VexoAdsChance"; }
    bool IsAvailable() const override { return false; }
    void ForceRequestAdVideo() override {}
    void ShowVideo() override;
    bool IsVideoLoaded() override { return false; }
    void Init(IRemoteConfiguration* remoteConfiguration, LogAction logAction) override;

    // Network callbacks.
    void OnReady(const std::string& placementId);
    void OnError(const std::string& message);
    void OnFinished(VideoEndedResult result);

private:
    std::string CacheFolderPath() const;
    void DeleteCache() const;

    bool _testMode = false;
    std::string _androidGameId;
    std::string _iosGameId;
    std::string _placementId = "rewardedVideo";
    std::string _temporaryCachePath;
};

}  // namespace services
