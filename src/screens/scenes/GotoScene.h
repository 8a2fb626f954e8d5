#pragma once
// Loads a scene when asked (bound to scene events), or when its key goes down while no dialog is open.
#include "engine/Component.h"
#include "engine/Pointer.h"

class GotoScene : public engine::Component {
public:
    int sceneIndex = 0;
    bool useScreenFader = true;
    bool useKeyCode = false;
    engine::Key keyCode = engine::Key::Escape;

    void LoadScene();
    void Update() override;
};
