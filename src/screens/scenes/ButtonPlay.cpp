#include "screens/scenes/ButtonPlay.h"

#include "screens/scenes/MenuServices.h"

// The button sound has already played (MyButton).
void ButtonPlay::OnButtonClick() { menu::LoadScene(gotoIndex, useScreenFader); }
