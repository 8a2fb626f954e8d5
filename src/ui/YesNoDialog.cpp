/*
 * Either answer runs its callback, if set, before the sound and Close.
 */
#include "ui/YesNoDialog.h"

#include "ui/ButtonSound.h"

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
