/*
 * Plays the default sound first, then runs the button's own OnButtonClick.
 */
#include "ui/MyButton.h"

#include "ui/ButtonSound.h"

void MyButton::OnClicked() {
    ui::PlayDefaultButtonSound();
    OnButtonClick();
}
