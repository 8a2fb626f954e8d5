/*
 * Handles the OK click: the callback, which may be empty, runs before Close().
 */
#include "dialogs/OkDialog.h"

#include "dialogs/ButtonSound.h"

void OkDialog::OnOkClick() {
    ui::PlayDefaultButtonSound();
    if (onOkClick) onOkClick();
    ui::PlayDefaultButtonSound();
    Close();
}
