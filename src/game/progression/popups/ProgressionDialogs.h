#pragma once
// The dialogs of progression (the room dialogs are in RoomDialogs.h), as templates for a scene's dialog controller.
// Each builder makes one dialog under its root canvas (layout units) and returns its dialog component.
#include "game/progression/rooms/RoomDialogs.h"

namespace engine {
class GameObject;
}
class DialogController;
class LevelCompletePopup;
class ChestPopup;

LevelCompletePopup* BuildLevelCompletePopup(engine::GameObject& root);
ChestPopup* BuildChestPopup(engine::GameObject& root);

// Registers LevelComplete, ChestReward, RoomUpgrade, FirstOpenRoom and RoomCurrencyInfo.
void RegisterProgressionDialogs(DialogController& controller);
