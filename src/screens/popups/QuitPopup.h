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
};

QuitPopup* BuildQuitPopup(engine::GameObject& root);
