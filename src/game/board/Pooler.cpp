/*
 * Keeps used markers on a stack for reuse, dropping entries whose object has been destroyed before
 * it falls back on the template.
 */
#include "game/board/Pooler.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

engine::GameObject* Pooler::GetPooledObject(engine::GameObject& parent) {
    while (!pooledObjects.empty()) {
        engine::GameObject* object = pooledObjects.back().Get();
        pooledObjects.pop_back();
        if (!object || object->IsDestroyed()) continue;  // gone with its container meanwhile
        // A reused marker keeps its old parent, position and scale; the caller sets them.
        object->SetActive(true);
        return object;
    }
    // Callers must expect null when no template is set.
    if (!objectTemplate) return nullptr;
    engine::Runtime::BuildBatch batch;
    return &objectTemplate(parent);
}

void Pooler::Push(engine::GameObject& object) {
    object.SetActive(false);
    pooledObjects.emplace_back(&object);
}
