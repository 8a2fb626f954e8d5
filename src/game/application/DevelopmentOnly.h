#pragma once
// A development aid placed in a scene: on start it can unlock levels up to a given one and wipe
// every stored preference.
#include "engine/Component.h"

class DevelopmentOnly : public engine::Component {
public:
    bool setUnlockLevel = false;
    int unlockWorld = 1;
    int unlockLevel = 1;
    bool clearAllPrefs = false;

    void Start() override;
};
