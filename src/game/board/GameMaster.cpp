/*
 * Lets the first instance claim _instance and destroys the object of a later one.
 */
#include "game/board/GameMaster.h"

#include "engine/GameObject.h"

void GameMaster::Awake() {
    if (!_instance) {
        _instance = this;
        // Keeps the topmost ancestor, not just this object.
        engine::GameObject* root = &gameObject();
        while (root->Parent()) root = root->Parent();
        engine::GameObject::DontDestroyOnLoad(root);
        return;
    }
    if (_instance.Get() != this) engine::GameObject::Destroy(&gameObject());
}
