/*
 * Runs two countdowns of deadTime side by side, a routine started in Awake and a sum of frame
 * times in Update; whichever ends first destroys the object. Awake hands the routine a copy of
 * deadTime, so a later change reaches only Update.
 */
#include "services/core/DestroyTime.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace services {

namespace {
engine::Routine DestroyAfter(engine::Ref<engine::GameObject> object, double seconds) {
    co_await engine::Wait(seconds);
    // The reference is checked after the wait because Update may have destroyed the object by
    // then.
    if (engine::GameObject* alive = object.Get()) engine::GameObject::Destroy(alive);
}
}  // namespace

void DestroyTime::Awake() { StartRoutine(DestroyAfter(engine::Ref<engine::GameObject>(&gameObject()), deadTime)); }

void DestroyTime::Update() {
    currentTime += engine::Clock::Current().deltaTime;
    if (currentTime < deadTime) return;
    engine::GameObject::Destroy(&gameObject());
    // Keeps Update from asking for the destruction again should the object last a little longer.
    SetEnabled(false);
}

}  // namespace services
