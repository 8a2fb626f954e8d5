/*
 * Runs the click's callback, if one is set, then plays the sound and closes the dialog.
 */
#include "dialogs/YesNoDialog.h"

#include "dialogs/ButtonSound.h"

void YesNoDialog::OnYesClick() {
    if (onYesClick) onYesClick();
    ui::PlayDefaultButtonSound();
    Close();
}

void YesNoDialog::OnNoClick() {
    if (onNoClick) onNoClick();
    ui::PlayDefaultButtonSound();
    Close();
}
