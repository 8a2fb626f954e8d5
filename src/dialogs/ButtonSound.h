#pragma once
// The default button sound, as every button click and every dialog close plays it.

namespace ui {

void PlayDefaultButtonSound();

}  // namespace ui
