/*
 * Runs the OK callback, when one is set, before closing the dialog.
 */
#include "ui/OkDialog.h"

#include "ui/ButtonSound.h"

void OkDialog::OnOkClick() {
    ui::PlayDefaultButtonSound();
    if (onOkClick) onOkClick();
    ui::PlayDefaultButtonSound();
    Close();
}
