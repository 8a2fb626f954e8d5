#pragma once
// A dialog with a single OK button, which calls its callback and closes the dialog.
#include <functional>

#include "dialogs/Dialog.h"

class OkDialog : public Dialog {
public:
    std::function<void()> onOkClick;

    // Bound to the button.
    void OnOkClick();
};
