#pragma once
// The cloud slot on iOS: ready only once the key-value store reports a change of the save key.
// Reads give empty text and writes only check readiness.
#include <memory>

#include "services/social/IosCloudBridge.h"
#include "services/social/NativeSocialServices.h"

namespace social {

class IosCloudService final : public ICloudService {
public:
    explicit IosCloudService(std::shared_ptr<IKeyValueStore> store = nullptr) : _store(std::move(store)) {}

    void Initialize(PlayTimeAction getPlayTimeAction) override;
    // The data becomes ready only through a change report.
    void RequestCloudData() override {}
    void SaveToCloud(const std::string& dataString) override;
    void LoadFromCloud(TextCallback callback) override;
    void DeleteCloudData() override;

    bool IsCloudDataLoaded() const { return _isCloudDataLoaded; }

private:
    bool CheckReady() const;
    void OnCloudDataLoaded(const std::string& data);

    std::shared_ptr<IKeyValueStore> _store;
    std::unique_ptr<IosCloudBridge> _iosCloudBridge;
    bool _isInitialized = false;
    bool _isCloudDataLoaded = false;
};

}  // namespace social
