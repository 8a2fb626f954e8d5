#pragma once
// The back key of the home screen: asks whether to quit, while no dialog is open (an open dialog closes on the
// key itself) and no fade is running.
#include "engine/Component.h"

class QuitAtEscape : public engine::Component {
public:
    void Update() override;
};
