/*
 * Tracks whether iCloud data has arrived and lets cloud calls through only after that. Initialize
 * builds the bridge, whose change reports end in OnCloudDataLoaded; this sets the flag and raises
 * the event.
 */
#include "services/social/IosCloudService.h"

#include "engine/Log.h"

namespace social {

void IosCloudService::Initialize(PlayTimeAction getPlayTimeAction) {
    GetPlayTimeAction = std::move(getPlayTimeAction);
    // The callback may hold a bare this because the service owns the bridge, and the bridge's own
    // token stops late reports.
    _iosCloudBridge =
        std::make_unique<IosCloudBridge>([this](const std::string& data) { OnCloudDataLoaded(data); }, _store);
    _isInitialized = true;
}

void IosCloudService::OnCloudDataLoaded(const std::string&) {
    _isCloudDataLoaded = true;
    CloudDataLoadedEvent.Invoke();
}

bool IosCloudService::CheckReady() const {
    // Checked first so that the log names the missing Initialize call and not its consequence, the
    // missing data.
    if (!_isInitialized) {
        engine::Log::Error("IosCloudService is not initialized");
        return false;
    }
    if (!_isCloudDataLoaded) {
        engine::Log::Error("IosCloudService. Cloud data is not loaded");
        return false;
    }
    return true;
}

void IosCloudService::SaveToCloud(const std::string&) { CheckReady(); }

void IosCloudService::LoadFromCloud(TextCallback callback) {
    if (CheckReady() && callback) callback({});
}

void IosCloudService::DeleteCloudData() { CheckReady(); }

}  // namespace social
