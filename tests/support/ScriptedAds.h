#pragma once
// An ad network whose video the test loads and ends, and an ads UI that only counts what it was asked to say.
#include <string>

#include "services/ads/BaseAdService.h"
#include "services/core/IAdsUIManager.h"

namespace testsupport {

class ScriptedAdService final : public services::BaseAdService {
public:
    std::string ServiceName() const override { return "Scripted"; }
    std::string IsEnabledConfigKey() const override { return "IsScriptedOn"; }
    std::string ChanceConfigKey() const override { return "ScriptedChance"; }
    bool IsAvailable() const override { return true; }
    void ForceRequestAdVideo() override {}
    void ShowVideo() override { loaded = false; }
    bool IsVideoLoaded() override { return loaded; }
    void Load() {
        loaded = true;
        FireVideoLoaded();
    }
    void End(services::VideoEndedResult result) {
        FireVideoEnded(result);
        FireVideoClosed();
    }
    bool loaded = false;
};

class SilentAdsUi final : public services::IAdsUIManager {
public:
    void ShowNoInternetAvailable() override {}
    void ShowAdIsNotLoaded() override { ++notLoaded; }
    void ShowAdNeedWatchToEnd() override {}
    int notLoaded = 0;
};

}  // namespace testsupport
