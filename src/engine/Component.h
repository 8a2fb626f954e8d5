#pragma once
// Components: behaviour attached to a scene object, with the life cycle
// created → Awake → OnEnable → Start (before its first Update) → Update/LateUpdate each frame →
// OnDisable → OnDestroy, plus OnApplicationPause(paused) and OnApplicationQuit.
// Awake and OnEnable run when the object is (or becomes) active in the hierarchy. Components added while a
// build batch is open (scene loading, template instantiation) wake when the batch closes, so their fields can be
// set first.
#include <list>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Subscription.h"

namespace engine {

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *_gameObject; }
    GameObject* gameObjectPtr() const { return _gameObject; }
    std::weak_ptr<char> LifetimeToken() const { return _lifetime.Token(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    // Starts a routine on this component and runs it up to its first wait.
    void StartRoutine(Routine routine);
    // Stops every routine running on this component.
    void StopAllRoutines();
    size_t RunningRoutineCount() const { return _routines.size(); }

    // Keeps a subscription until this component is next disabled (subscribe in OnEnable) or until it is
    // destroyed (subscribe in Awake or Start). Either way it ends at the latest with the component.
    void UntilDisabled(Subscription subscription) { _untilDisabled += std::move(subscription); }
    void UntilDestroyed(Subscription subscription) { _untilDestroyed += std::move(subscription); }
    void UntilDisabled(Subscriptions subscriptions) { _untilDisabled.Add(std::move(subscriptions)); }

    // Name of the run-time class, for log tags.
    std::string ClassName() const;

    // Life-cycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    void StepRoutines();
    void DoAwake();
    void DoEnable();
    void DoDisable();
    void DoDestroy();

    GameObject* _gameObject = nullptr;
    Lifetime _lifetime;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _destroyed = false;
    Subscriptions _untilDisabled;
    Subscriptions _untilDestroyed;
    std::list<Routine> _routines;
    std::list<Routine> _graveyard;
    unsigned _generation = 0;
    int _steppingDepth = 0;
};

}  // namespace engine
