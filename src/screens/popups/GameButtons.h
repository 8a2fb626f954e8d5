#pragma once
// The small buttons around the game; each click plays the button sound first (MyButton).
#include "dialogs/MyButton.h"
#include "dialogs/TButton.h"

// Opens the store page, then marks the game as rated.
class ButtonRate : public MyButton {
protected:
    void OnButtonClick() override;
};

// The level's pause button; the scene binds what it opens (ShowPauseDialog).
class ButtonPause : public MyButton {};

// Shows the platform's achievements screen.
class OpenAchievsButton : public MyButton {
protected:
    void OnButtonClick() override;
};

// Sprite toggles with no behaviour of their own.
class ButtonMusicToggle : public TButton {};
class ButtonSoundToggle : public TButton {};
