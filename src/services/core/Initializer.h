#pragma once
// Placed in every scene: the first one created in the process instantiates the application
// template; every one then removes its own object. So the application object is made exactly
// once, whichever scene is loaded first.
#include <functional>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace services {

class Initializer : public engine::Component {
public:
    // Builds an object tree under the parent (a root object when the parent is null).
    using Template = std::function<void(engine::GameObject* parent)>;

    explicit Initializer(Template applicationTemplate = {}) : _template(std::move(applicationTemplate)) {}
    void SetTemplate(Template applicationTemplate) { _template = std::move(applicationTemplate); }

    static bool IsInitialized() { return isInitialized; }
    // A new runtime in the same process (tests) starts without an application object.
    static void ResetForNewRuntime() { isInitialized = false; }

    void Awake() override;

private:
    static inline bool isInitialized = false;
    Template _template;
};

}  // namespace services
