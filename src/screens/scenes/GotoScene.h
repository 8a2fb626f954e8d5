#pragma once
// Loads a scene when asked (bound to scene events), or when its key goes down while no dialog is open.
#include "engine/Component.h"
#include "engine/Pointer.h"
#include "rules/Scene.h"

class GotoScene : public engine::Component {
public:
    Scene sceneIndex = Scene::Home;
    bool useScreenFader = true;
    bool useKeyCode = false;
    engine::Key keyCode = engine::Key::Escape;

    void LoadScene();
    void Update() override;
};
