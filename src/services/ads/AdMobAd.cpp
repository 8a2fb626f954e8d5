/*
 * Wraps one AdMob rewarded ad as an ad service. Init starts the SDK, whose completion creates the
 * ad, attaches its handlers and loads it. The handlers turn the ad's notifications into at most
 * one result per shown video, while a finished load passes through a flag to Update and is
 * reported after a delay.
 */
#include "services/ads/AdMobAd.h"

#include <fmt/format.h>

#include "rules/save/DictionaryNumberText.h"

namespace services {

void AdMobAd::Init(IRemoteConfiguration* remoteConfiguration, LogAction logAction) {
    BaseAdService::Init(remoteConfiguration, std::move(logAction));
    if (!_sdk) return;
    // SDK callbacks can arrive after this service is destroyed; each one checks the token before
    // it touches any member.
    std::weak_ptr<char> alive = LifetimeToken();
    _sdk->Initialize([this, alive](const std::vector<AdMobAdapterStatus>& statuses) {
        if (!alive.expired()) OnSdkInitialized(statuses);
    });
}

void AdMobAd::OnSdkInitialized(const std::vector<AdMobAdapterStatus>& statuses) {
    std::string status;
    for (const auto& adapter : statuses)
        status += fmt::format("{0}: '{1}'; ", adapter.name, adapter.initializationState);
    Log("Admob is initialised. Status: " + status);
    CreateAndLoadRewardedAd();
}

void AdMobAd::CreateAndLoadRewardedAd() {
    _rewardedAd = _sdk->CreateRewardedAd(_androidUnitId);
    if (!_rewardedAd) return;
    std::weak_ptr<char> alive = LifetimeToken();
    IAdMobRewardedAd::Handlers handlers;
    handlers.loaded = [this, alive] {
        if (!alive.expired()) _isAdJustLoaded = true;
    };
    handlers.failedToLoad = [this, alive](const std::string&) {
        if (!alive.expired()) Log("video load failed");
    };
    handlers.opening = [this, alive] {
        if (!alive.expired()) Log("HandleRewardedAdOpening event received");
    };
    handlers.failedToShow = [this, alive](const std::string&) {
        if (alive.expired()) return;
        Log("onRewardedVideoShowFailed");
        ReportResult(VideoEndedResult::Failed);
    };
    handlers.userEarnedReward = [this, alive](double amount, const std::string& type) {
        if (alive.expired()) return;
        Log("Reward: " + NumberText::FormatGeneral(amount, 15) + " " + type);
        ReportResult(VideoEndedResult::Success);
    };
    handlers.closed = [this, alive] {
        if (alive.expired()) return;
        Log("HandleRewardedAdClosed");
        // Closed before the reward: without a result the ad manager would wait for ever.
        ReportResult(VideoEndedResult::Skipped);
        FireVideoClosed();
    };
    // Attached before Load, so that a quick answer finds its handler.
    _rewardedAd->SetHandlers(std::move(handlers));
    _rewardedAd->Load();
}

void AdMobAd::ReportResult(VideoEndedResult result) {
    // The first result wins. After a reward, Success goes out and the Skipped from the close that
    // follows is dropped; a close without a reward sends Skipped itself.
    if (_isResultReported.exchange(true)) return;
    FireVideoEnded(result);
}

void AdMobAd::ShowVideo() {
    if (!_rewardedAd) return;
    // Opened before Show, because a failure reported from within Show would otherwise be dropped
    // as a repeat.
    _isResultReported = false;
    _rewardedAd->Show();
}

void AdMobAd::Update() {
    // Reading and clearing in one step means a load signalled from another thread is neither lost
    // nor reported twice.
    if (_isAdJustLoaded.exchange(false)) StartRoutine(ReportLoadedLater());
}

engine::Routine AdMobAd::ReportLoadedLater() {
    co_await engine::WaitUnscaled(LOADED_REPORT_DELAY_SECONDS);
    FireVideoLoaded();
}

}  // namespace services
