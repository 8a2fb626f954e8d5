#pragma once
// The home screen's play button: on to the world selection.
#include "dialogs/MyButton.h"
#include "rules/Scene.h"

class ButtonPlay : public MyButton {
public:
    Scene gotoIndex = Scene::WorldSelection;
    bool useScreenFader = true;

protected:
    void OnButtonClick() override;
};
