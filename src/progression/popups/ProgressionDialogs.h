#pragma once
// The dialogs of progression, as templates for a scene's dialog controller. Each builder makes one dialog
// under its root canvas (layout units) and returns its dialog component.
namespace engine {
class GameObject;
}
class DialogController;
class LevelCompletePopup;
class ChestPopup;
class RoomUpgradePopup;
class FirstOpenRoomPopup;
class RoomCurrencyInfoPopup;

LevelCompletePopup* BuildLevelCompletePopup(engine::GameObject& root);
ChestPopup* BuildChestPopup(engine::GameObject& root);
RoomUpgradePopup* BuildRoomUpgradePopup(engine::GameObject& root);
FirstOpenRoomPopup* BuildFirstOpenRoomPopup(engine::GameObject& root);
RoomCurrencyInfoPopup* BuildRoomCurrencyInfoPopup(engine::GameObject& root);

// Registers LevelComplete, ChestReward, RoomUpgrade, FirstOpenRoom and RoomCurrencyInfo.
void RegisterProgressionDialogs(DialogController& controller);
