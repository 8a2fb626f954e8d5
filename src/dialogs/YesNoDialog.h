#pragma once
// A dialog with a yes and a no button; each calls its callback and closes the dialog.
#include <functional>

#include "dialogs/Dialog.h"

class YesNoDialog : public Dialog {
public:
    std::function<void()> onYesClick;
    std::function<void()> onNoClick;

    // Bound to the buttons.
    void OnYesClick();
    void OnNoClick();
};
