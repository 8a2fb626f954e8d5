#pragma once
// A button that opens a dialog of the scene's controller in the mode set on it.
#include "dialogs/DialogType.h"
#include "dialogs/MyButton.h"

class ButtonOpenDialog : public MyButton {
public:
    DialogType dialogType = DialogType::Settings;
    DialogShow dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;

protected:
    void OnButtonClick() override;
};
