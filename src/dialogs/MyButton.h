#pragma once
// The base of the game's buttons: every click plays the default button sound first, then OnButtonClick, then
// the onClick listeners. Use it in place of engine::Button; subclasses put their action in OnButtonClick.
#include "engine/Button.h"

class MyButton : public engine::Button {
protected:
    void OnClicked() final;
    virtual void OnButtonClick() {}
};
