#pragma once
// What the menu screens ask of the rest of the game, in one place: the chosen world and level, progress, the
// player level, scene changes, dialogs and the button sound.
#include <cstdint>

namespace menu {

int ChosenWorld();
void SetChosenWorld(int world);
int ChosenLevel();
void SetChosenLevel(int level);

int32_t UnlockedLevel(int world);
int32_t PlayerLevel();

// Scene change, through the screen fader when asked (a request during a fade is dropped).
void LoadScene(int sceneIndex, bool useScreenFader);
// No fade in progress, the scene has loaded and the fade-in has finished.
bool IsScreenFaderIdle();
bool IsDialogShowing();
void PlayButtonSound();
// The catalogue of the makers' other games has been downloaded and can be shown.
bool IsOurGamesReady();
// Asks whether the player wants to quit the game.
void ShowQuitConfirmation();

}  // namespace menu
