#pragma once
// The friendly quit confirmation: stay, or end the application.
#include "dialogs/Dialog.h"

namespace engine {
class GameObject;
}

class QuitPopup : public Dialog {
public:
    // Bound to the quit button.
    void Quit();
    // Says the progress is saved only when it is.
    void Show() override;
};

QuitPopup* BuildQuitPopup(engine::GameObject& root);
