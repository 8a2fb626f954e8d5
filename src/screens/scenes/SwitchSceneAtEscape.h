#pragma once
// The back key of a menu screen: goes to the target scene through the screen fader, once per visit, while no
// dialog is open (open dialogs handle the key themselves) and no fade is running.
#include "engine/Component.h"

class SwitchSceneAtEscape : public engine::Component {
public:
    int _targetSceneIndex = 0;

    void Update() override;
};
