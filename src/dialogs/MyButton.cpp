/*
 * OnClicked is final, so subclasses can change the action but not drop the sound.
 */
#include "dialogs/MyButton.h"

#include "dialogs/ButtonSound.h"

void MyButton::OnClicked() {
    ui::PlayDefaultButtonSound();
    OnButtonClick();
}
