/*
 * Holds what the ad services share: reading the switch and chance from remote configuration,
 * prefixing log lines with the service name, and firing events only when they have subscribers.
 */
#include "services/ads/BaseAdService.h"

#include "services/core/IRemoteConfiguration.h"

namespace services {

void BaseAdService::Init(IRemoteConfiguration* remoteConfiguration, LogAction logAction) {
    _logAction = std::move(logAction);
    LoadConfiguration(remoteConfiguration);
}

void BaseAdService::LoadConfiguration(IRemoteConfiguration* remoteConfiguration) {
    if (!remoteConfiguration) return;
    // The current values go in as the second argument, so scene settings made before Init take
    // part. With a null configuration they stay untouched.
    _isOn = remoteConfiguration->GetBool(IsEnabledConfigKey(), _isOn);
    _chance = remoteConfiguration->GetInt(ChanceConfigKey(), _chance);
}

void BaseAdService::Log(std::string_view message) const {
    if (_logAction) _logAction(ServiceName() + ". " + std::string(message));
}

void BaseAdService::FireVideoLoaded() {
    if (OnVideoLoadedEvent.Count() > 0) OnVideoLoadedEvent.Invoke(this);
}

void BaseAdService::FireVideoEnded(VideoEndedResult result) {
    if (OnVideoEndedEvent.Count() > 0) OnVideoEndedEvent.Invoke(result, this);
}

void BaseAdService::FireVideoClosed() {
    if (OnVideoClosedEvent.Count() > 0) OnVideoClosedEvent.Invoke();
}

}  // namespace services
