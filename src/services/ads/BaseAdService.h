#pragma once
// One rewarded-video ad network. A service initialises its network, asks it for a video, shows it
// and turns the network's callbacks into three events: video loaded, video ended (with a result)
// and video closed. Network callbacks may come from other threads; the services only fire events
// from them and the ad manager moves the handling to the main thread.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "services/ads/AdVideoEndedResult.h"

namespace services {

class IRemoteConfiguration;

class BaseAdService : public engine::Component {
public:
    using LogAction = std::function<void(const std::string&)>;

    engine::Event<BaseAdService*> OnVideoLoadedEvent;
    engine::Event<VideoEndedResult, BaseAdService*> OnVideoEndedEvent;
    engine::Event<> OnVideoClosedEvent;

    // Scene values; the remote configuration replaces them during Init.
    void SetIsOn(bool isOn) { _isOn = isOn; }
    void SetChance(int chance) { _chance = chance; }

    virtual std::string ServiceName() const = 0;
    virtual bool IsOn() const { return _isOn; }
    virtual int Chance() const { return _chance; }
    virtual std::string IsEnabledConfigKey() const = 0;
    virtual std::string ChanceConfigKey() const = 0;
    // The network can be used in this build.
    virtual bool IsAvailable() const = 0;
    virtual void ForceRequestAdVideo() = 0;
    virtual void ShowVideo() = 0;
    virtual bool IsVideoLoaded() = 0;
    virtual void Init(IRemoteConfiguration* remoteConfiguration, LogAction logAction);
    virtual bool CanPlay() { return IsVideoLoaded(); }
    // False for a stand-in that will never have a video, whatever happens later.
    virtual bool CanEverHaveVideo() const { return true; }

protected:
    void LoadConfiguration(IRemoteConfiguration* remoteConfiguration);
    void Log(std::string_view message) const;
    void FireVideoLoaded();
    void FireVideoEnded(VideoEndedResult result);
    void FireVideoClosed();

private:
    bool _isOn = true;
    int _chance = 100;
    LogAction _logAction;
};

}  // namespace services
