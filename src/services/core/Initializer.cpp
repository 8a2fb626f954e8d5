/*
 * Runs the template behind a flag shared by all instances, then destroys its own object whether or
 * not it built anything.
 */
#include "services/core/Initializer.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace services {

void Initializer::Awake() {
    if (!isInitialized) {
        // Set before the template runs, so an Initializer that wakes during the build does not
        // start a second one.
        isInitialized = true;
        if (_template) {
            engine::Runtime::BuildBatch batch;
            _template(nullptr);
        }
    }
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace services
