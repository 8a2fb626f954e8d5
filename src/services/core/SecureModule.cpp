/*
 * Keeps one module registered for the whole process. A module enters the registry when it wakes,
 * or earlier if HasInstance finds it by searching the loaded objects, and leaves it when
 * destroyed. After the first check, only SetInstance changes the answer.
 */
#include "services/core/SecureModule.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace services {

namespace {
SecurityModuleEntity* FindLoadedModule() {
    auto* runtime = engine::Runtime::Instance();
    if (!runtime) return nullptr;
    SecurityModuleEntity* found = nullptr;
    runtime->ForEachComponent([&](engine::Component& component) {
        // The walk goes on after a match, so this test is what keeps the first module found.
        if (found || !component.IsActiveAndEnabled()) return;
        found = dynamic_cast<SecurityModuleEntity*>(&component);
    });
    return found;
}
}  // namespace

bool SecurityModule::HasInstance() {
    if (_isHasInstanceChecked) return _hasInstance;
    // Set even when the search finds nothing, so the walk over all components is not repeated on
    // each protected read or write.
    _isHasInstanceChecked = true;
    // A module that registered itself is loaded and awake by definition.
    if (!_instance) _instance = FindLoadedModule();
    _hasInstance = _instance != nullptr;
    return _hasInstance;
}

void SecurityModule::SetInstance(SecurityModuleEntity* instance) {
    _instance = instance;
    _hasInstance = instance != nullptr;
}

void SecurityModuleEntity::Awake() {
    SecurityModuleEntity* registered = SecurityModule::Instance();
    // The registered module can be this one already, when HasInstance found it before it woke; it
    // must then carry on, not destroy itself.
    if (registered && registered != this) {
        engine::GameObject::Destroy(gameObjectPtr());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObjectPtr());
    SecurityModule::SetInstance(this);
}

// The registry must never point at a module that is gone.
void SecurityModuleEntity::OnDestroy() {
    // A rejected duplicate also passes here, and the comparison keeps it from unregistering the
    // module in use.
    if (SecurityModule::Instance() == this) SecurityModule::SetInstance(nullptr);
}

// Covers a module deleted without OnDestroy having run.
SecurityModuleEntity::~SecurityModuleEntity() {
    if (SecurityModule::Instance() == this) SecurityModule::SetInstance(nullptr);
}

}  // namespace services
