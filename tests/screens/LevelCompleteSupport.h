#pragma once
// What the level controller does when a level is finished, up to opening the level-complete popup, and
// putting the chosen level back for the next test.
#include "dialogs/DialogController.h"
#include "game/progression/GameManager.h"
#include "game/progression/GameState.h"
#include "game/progression/popups/LevelCompletePopup.h"

namespace testsupport {

inline void OpenLevelComplete(GameManager& game, DialogController& dialogs, int world, int level) {
    const int unlocked = game.GetUnlockedLevelNumber(world);
    if (unlocked == level) game.SetUnlockedLevelNumber(world, unlocked + 1);
    GameState::chosenWorld = world;
    GameState::chosenLevel = level == 60 ? 60 : level + 1;
    LevelCompletePopup::ShowRoomPoints = level == unlocked;
    dialogs.ShowDialog(DialogType::LevelComplete, DialogShow::REPLACE_CURRENT);
}

inline void ResetChosenLevel() {
    GameState::chosenWorld = 1;
    GameState::chosenLevel = 1;
    LevelCompletePopup::ShowRoomPoints = false;
}

}  // namespace testsupport
