#pragma once
// The level's pause dialog: resume, replay the level, or go home.
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"

namespace engine {
class GameObject;
}

class PauseDialog : public Dialog {
public:
    static constexpr int HOME_SCENE = 0;

    // Bound to the buttons.
    void OnReplayClick();
    void OnHomeClick();
};

PauseDialog* BuildPauseDialog(engine::GameObject& root);
// Opens a new pause dialog through the scene's dialog controller (the pause button's binding).
PauseDialog* ShowPauseDialog(DialogShow mode = DialogShow::REPLACE_CURRENT);
