/*
 * Plays the default button sound, or nothing when there is no Sound instance.
 */
#include "dialogs/ButtonSound.h"

#include "services/audio/Sound.h"

namespace ui {

void PlayDefaultButtonSound() {
    if (Sound* sound = Sound::instance()) sound->PlayButton(Sound::Button::Default);
}

}  // namespace ui
