/*
 * Turns changes of the enabled flag and of the object's activity into life-cycle hooks, each
 * guarded by a flag so that it does not run twice in a row. DoAwake must come before DoEnable, and
 * DoDisable acts only after a DoEnable. Routines live in a list that may change while one of them
 * is being stepped, so stopped ones are parked in _graveyard until the outermost step returns.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {

Component::~Component() { _lifetime.End(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake, or on an inactive object, only the flag is recorded; GameObject reads it when
    // it wakes the component.
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || !_awoken) return;
    if (enabled)
        DoEnable();
    else
        DoDisable();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject && !_gameObject->IsDestroyed() && _gameObject->ActiveInHierarchy() &&
           _enabledCalled;
}

void Component::StartRoutine(Routine routine) {
    if (routine.Done()) return;
    if (!_gameObject || !_gameObject->ActiveInHierarchy()) return;  // inactive objects run no routines
    _routines.push_back(std::move(routine));
    auto it = std::prev(_routines.end());
    const unsigned generation = _generation;
    ++_steppingDepth;
    const bool finished = it->Step();
    --_steppingDepth;
    // A changed generation means the step stopped all routines, so it now points into _graveyard
    // and must not be erased from _routines.
    if (finished && generation == _generation) _routines.erase(it);
    if (_steppingDepth == 0) _graveyard.clear();
}

void Component::StopAllRoutines() {
    // A routine may stop its own component's routines while it runs: the frames are kept until the step that
    // runs them has returned.
    ++_generation;
    // Splicing moves the list nodes without touching the frames, so the routine now running stays
    // valid.
    _graveyard.splice(_graveyard.end(), _routines);
    if (_steppingDepth == 0) _graveyard.clear();
}

void Component::StepRoutines() {
    ++_steppingDepth;
    const unsigned generation = _generation;
    size_t count = _routines.size();  // routines started during this pass wait for the next one
    auto it = _routines.begin();
    for (size_t i = 0; i < count && it != _routines.end(); ++i) {
        const bool finished = it->Step();
        if (generation != _generation) break;  // everything was stopped meanwhile
        if (finished)
            it = _routines.erase(it);
        else
            ++it;
    }
    --_steppingDepth;
    if (_steppingDepth == 0) _graveyard.clear();
}

std::string Component::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    const auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

void Component::DoAwake() {
    if (_awoken || _destroyed) return;
    _awoken = true;
    Awake();
}

void Component::DoEnable() {
    if (_enabledCalled || _destroyed || !_awoken) return;
    _enabledCalled = true;
    OnEnable();
}

void Component::DoDisable() {
    if (!_enabledCalled) return;
    // Cleared before the hook, so a nested DoDisable from OnDisable returns at once.
    _enabledCalled = false;
    OnDisable();
    _untilDisabled.Clear();
}

void Component::DoDestroy() {
    OnDestroy();
    _untilDisabled.Clear();
    _untilDestroyed.Clear();
}

}  // namespace engine
