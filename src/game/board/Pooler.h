#pragma once
// A pool of highlight markers: markers pushed back are kept inactive and handed out again.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class Pooler : public engine::Component {
public:
    // Builds a new marker under parent.
    std::function<engine::GameObject&(engine::GameObject& parent)> objectTemplate;
    // Inactive markers, last pushed on top.
    std::vector<engine::Ref<engine::GameObject>> pooledObjects;

    // The top marker of the stack made active again, or a new one under parent when the stack is empty.
    engine::GameObject* GetPooledObject(engine::GameObject& parent);
    void Push(engine::GameObject& object);
};
