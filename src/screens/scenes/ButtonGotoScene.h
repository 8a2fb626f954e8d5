#pragma once
// A button that loads a scene; with useKeyCode it also clicks itself when its key goes down while no dialog is
// open (the back buttons of the menu screens).
#include "dialogs/MyButton.h"
#include "engine/Pointer.h"

class ButtonGotoScene : public MyButton {
public:
    int sceneIndex = 0;
    bool useScreenFader = true;
    bool useKeyCode = false;
    engine::Key keyCode = engine::Key::Escape;

    void Update() override;

protected:
    void OnButtonClick() override;
};
