/*
 * Connects five dialog types to the functions that build their popups, all on the controller
 * passed in. Each builder is handed over by address rather than called here. The class named in
 * MakeDialogTemplate is the one its builder returns, so the two must change together.
 */
#include "progression/popups/ProgressionDialogs.h"

#include "progression/popups/ChestPopup.h"
#include "progression/popups/LevelCompletePopup.h"
#include "progression/rooms/RoomUpgradePopup.h"
#include "ui/DialogController.h"

void RegisterProgressionDialogs(DialogController& controller) {
    controller.SetTemplate(DialogType::LevelComplete, MakeDialogTemplate<LevelCompletePopup>(&BuildLevelCompletePopup));
    controller.SetTemplate(DialogType::ChestReward, MakeDialogTemplate<ChestPopup>(&BuildChestPopup));
    controller.SetTemplate(DialogType::RoomUpgrade, MakeDialogTemplate<RoomUpgradePopup>(&BuildRoomUpgradePopup));
    controller.SetTemplate(DialogType::FirstOpenRoom, MakeDialogTemplate<FirstOpenRoomPopup>(&BuildFirstOpenRoomPopup));
    controller.SetTemplate(DialogType::RoomCurrencyInfo,
                           MakeDialogTemplate<RoomCurrencyInfoPopup>(&BuildRoomCurrencyInfoPopup));
}
