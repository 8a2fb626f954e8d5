/*
 * Connects the key-value store to a callback for incoming changes. The constructor creates a scene
 * object whose listener parses reports and passes their data to OnCloudDataChanged; reads and
 * writes go directly to the store under SAVE_KEY.
 */
#include "services/social/IosCloudBridge.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "services/social/IosCloudListener.h"

namespace social {

IosCloudBridge::IosCloudBridge(CloudDataLoadedAction onCloudDataLoaded, std::shared_ptr<IKeyValueStore> store)
    : OnCloudDataLoadedAction(std::move(onCloudDataLoaded)),
      _store(store ? std::move(store) : std::make_shared<NoKeyValueStore>()) {
    // Without a running engine no object can be created; the bridge then still reads and writes
    // but hears of no changes.
    if (!engine::Runtime::Instance()) return;
    engine::GameObject& object = engine::GameObject::Create(c_callbackObjectName);
    std::weak_ptr<char> alive = _lifetime.Token();
    // The listener sits on an engine object that can outlive the bridge, so the token guards its
    // use of this.
    object.AddComponent<IosCloudListener>().Init(SAVE_KEY, [this, alive](KvStoreChangeReason, const std::string& data) {
        if (!alive.expired()) OnCloudDataChanged(data);
    });
    engine::GameObject::DontDestroyOnLoad(&object);
    _listenerObject = &object;
}

IosCloudBridge::~IosCloudBridge() {
    if (engine::Runtime::Instance() && _listenerObject) engine::GameObject::Destroy(_listenerObject.Get());
}

void IosCloudBridge::OnCloudDataChanged(const std::string& data) {
    if (data.empty()) return;
    if (OnCloudDataLoadedAction) OnCloudDataLoadedAction(data);
}

bool IosCloudBridge::SetString(const std::string& value) { return _store->SetString(SAVE_KEY, value); }

std::string IosCloudBridge::GetString() { return _store->GetString(SAVE_KEY); }

bool IosCloudBridge::DeleteCloudData() { return _store->Delete(SAVE_KEY); }

}  // namespace social
