/*
 * Drives rewarded videos through the Appodeal SDK and turns its callbacks into the base service's
 * events. Init starts the SDK and registers this object as listener; ShowVideo only asks for
 * playback, and the outcome arrives later through the callbacks. Success comes from the finished
 * callback, while the closed callback adds a result only for an unfinished video, so a watched
 * video is not also reported as skipped.
 */
#include "services/ads/AppodealAd.h"

#include <fmt/format.h>

#include "rules/save/DictionaryNumberText.h"

namespace services {

AppodealAd::~AppodealAd() {
    // The SDK is shared and may outlive this object, so the raw listener pointer is withdrawn, but
    // only if Init registered it.
    if (_sdk && _isRegistered) _sdk->SetRewardedVideoCallbacks(nullptr);
}

void AppodealAd::Init(IRemoteConfiguration* remoteConfiguration, LogAction logAction) {
    BaseAdService::Init(remoteConfiguration, std::move(logAction));
    // Without an SDK, the configuration and log action are still stored by the base call above.
    if (!_sdk) return;
    _sdk->DisableLocationPermissionCheck();
    for (const auto& network : _disableNetworks) _sdk->DisableNetwork(network);
    const int adTypes =
        _useInterstitial ? IAppodealSdk::REWARDED_VIDEO | IAppodealSdk::INTERSTITIAL : IAppodealSdk::REWARDED_VIDEO;
    _sdk->Initialize(_androidAppKey, adTypes, false);
    _sdk->SetRewardedVideoCallbacks(this);
    _isRegistered = true;
}

void AppodealAd::ShowVideo() {
    if (_sdk) _sdk->Show(IAppodealSdk::REWARDED_VIDEO);
}

bool AppodealAd::IsVideoLoaded() { return _sdk && _sdk->IsLoaded(IAppodealSdk::REWARDED_VIDEO); }

void AppodealAd::OnRewardedVideoLoaded(bool) { FireVideoLoaded(); }

void AppodealAd::OnRewardedVideoFailedToLoad() { Log("video load failed"); }

void AppodealAd::OnRewardedVideoShown() { Log("video shown"); }

void AppodealAd::OnRewardedVideoShowFailed() {
    Log("onRewardedVideoShowFailed");
    // No closed event is fired here, so listeners must treat the failed result as the end.
    FireVideoEnded(VideoEndedResult::Failed);
}

void AppodealAd::OnRewardedVideoClosed(bool finished) {
    Log(fmt::format("onRewardedVideoClosed. finished: {0}", finished ? "True" : "False"));
    if (!finished) FireVideoEnded(VideoEndedResult::Skipped);
    FireVideoClosed();
}

void AppodealAd::OnRewardedVideoFinished(double amount, const std::string& name) {
    Log("Reward: " + NumberText::FormatGeneral(amount, 15) + " " + name);
    FireVideoEnded(VideoEndedResult::Success);
}

void AppodealAd::OnRewardedVideoExpired() { Log("onRewardedVideoExpired"); }

void AppodealAd::OnRewardedVideoClicked() { Log("onRewardedVideoClicked"); }

}  // namespace services
