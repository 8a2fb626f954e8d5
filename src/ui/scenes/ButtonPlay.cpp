#include "ui/scenes/ButtonPlay.h"

#include "ui/scenes/MenuServices.h"

// The button sound has already played (MyButton).
void ButtonPlay::OnButtonClick() { menu::LoadScene(gotoIndex, useScreenFader); }
