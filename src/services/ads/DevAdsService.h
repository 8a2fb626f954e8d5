#pragma once
// Development aid (--dev-ads): an ad service whose "video" is a full-screen placeholder with a
// countdown, so the rewarded flows can be tried on the desktop. Watching to the end (or pressing
// "Watch to end") rewards; "Skip" ends as skipped. Always has a video ready.
#include "services/ads/BaseAdService.h"
#include "services/core/DevelopmentOverlay.h"

namespace services {

class DevAdsService : public BaseAdService {
public:
    static constexpr int VIDEO_SECONDS = 5;

    void SetVideoSeconds(int seconds) { _videoSeconds = seconds; }

    std::string ServiceName() const override { return "Development video"; }
    std::string IsEnabledConfigKey() const override { return "IsDevAdsOn"; }
    std::string ChanceConfigKey() const override { return "DevAdsChance"; }
    bool IsAvailable() const override { return true; }
    void ForceRequestAdVideo() override {}
    void ShowVideo() override;
    bool IsVideoLoaded() override { return !IsPlaying(); }
    void Init(IRemoteConfiguration* remoteConfiguration, LogAction logAction) override;

    bool IsPlaying() const { return _overlay.root != nullptr; }
    // The on-screen buttons.
    void WatchToEnd() { End(VideoEndedResult::Success); }
    void Skip() { End(VideoEndedResult::Skipped); }

    void OnDestroy() override { DevelopmentOverlay::Close(_overlay); }

private:
    void End(VideoEndedResult result);
    // Without stopping routines: the countdown itself finishes through this.
    void Finish(VideoEndedResult result);
    engine::Routine Countdown();
    static std::string CountdownText(int secondsLeft);

    DevelopmentOverlay::Parts _overlay;
    int _videoSeconds = VIDEO_SECONDS;
};

}  // namespace services
