/*
 * Plays the default button sound, or nothing when no Sound instance exists.
 */
#include "dialogs/ButtonSound.h"

#include "services/audio/Sound.h"

using namespace services;

namespace ui {

void PlayDefaultButtonSound() {
    if (Sound* sound = Sound::Instance()) sound->PlayButton(Sound::Button::Default);
}

}  // namespace ui
