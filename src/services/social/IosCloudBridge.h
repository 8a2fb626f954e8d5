#pragma once
// The iCloud key-value store seen from the game: a listener object that the native side reports
// changes to, and access to the one key the game uses.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "services/social/NativeSocialPlatformClients.h"

namespace engine {
class GameObject;
}

namespace social {

class IosCloudBridge {
public:
    static constexpr const char* SAVE_KEY = "CloudSaveKey";
    static constexpr const char* c_callbackObjectName = "NativeSocialCloudCallbackObject";
    using CloudDataLoadedAction = std::function<void(const std::string&)>;

    // Creates the listener object (kept across scene loads); store null means no store (not iOS).
    IosCloudBridge(CloudDataLoadedAction onCloudDataLoaded, std::shared_ptr<IKeyValueStore> store);
    ~IosCloudBridge();
    IosCloudBridge(const IosCloudBridge&) = delete;
    IosCloudBridge& operator=(const IosCloudBridge&) = delete;

    CloudDataLoadedAction OnCloudDataLoadedAction;

    bool SetString(const std::string& value);
    std::string GetString();
    bool DeleteCloudData();

private:
    void OnCloudDataChanged(const std::string& data);

    std::shared_ptr<IKeyValueStore> _store;
    engine::Ref<engine::GameObject> _listenerObject;
    engine::Lifetime _lifetime;
};

}  // namespace social
