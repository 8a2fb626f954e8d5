/*
 * Plays the default button sound, or nothing when no Sound instance exists.
 */
#include "ui/ButtonSound.h"

#include "services/Sound.h"

namespace ui {

void PlayDefaultButtonSound() {
    if (Sound* sound = Sound::instance()) sound->PlayButton(Sound::Button::Default);
}

}  // namespace ui
