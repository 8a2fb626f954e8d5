#pragma once
// The yes/no quit confirmation: yes ends the application, no closes the dialog.
#include "dialogs/YesNoDialog.h"

namespace engine {
class GameObject;
}

class QuitGameDialog : public YesNoDialog {
public:
    void Start() override;
};

QuitGameDialog* BuildQuitGameDialog(engine::GameObject& root);
