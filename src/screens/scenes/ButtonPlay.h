#pragma once
// The home screen's play button: on to the world selection.
#include "dialogs/MyButton.h"

class ButtonPlay : public MyButton {
public:
    int gotoIndex = 1;
    bool useScreenFader = true;

protected:
    void OnButtonClick() override;
};
