#pragma once
// What is on the screen, as a player sees it: the scene that has settled, the dialog in front and its way
// out, objects found by name or kind. Self-play and the browser page's test queries look through it.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "rules/Scene.h"

class Dialog;

namespace app {

engine::Runtime& Rt();

template <typename T>
T* FindComponent(const std::function<bool(T&)>& match) {
    T* found = nullptr;
    Rt().ForEachComponent([&](engine::Component& c) {
        if (found) return;
        if (auto* t = dynamic_cast<T*>(&c); t && match(*t)) found = t;
    });
    return found;
}

// The first active object of that name in the tree under root (root included).
engine::GameObject* FindByName(engine::GameObject& root, const std::string& name);
// The scene is the active one, nothing is pending and the fade has finished.
bool SceneSettled(Scene scene);
// The dialog in front has begun to close and is still on its way out.
bool DialogClosing();
// The dialog the player sees in front, if any.
Dialog* FrontDialog();
// The dialog's continue, accept or close button, in the order a player would choose it; none when it has none.
engine::GameObject* DismissButton(Dialog& dialog);

}  // namespace app
