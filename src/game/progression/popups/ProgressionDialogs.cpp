/*
 * Ties each progression dialog type to a template made from its builder, so a scene's controller
 * can create the dialogs from code.
 */
#include "game/progression/popups/ProgressionDialogs.h"

#include "dialogs/DialogController.h"
#include "game/progression/popups/ChestPopup.h"
#include "game/progression/popups/LevelCompletePopup.h"
#include "game/progression/rooms/RoomUpgradePopup.h"

// Passes the builders as function pointers and calls none of them itself. The class named in each
// template must be the one its builder returns.
void RegisterProgressionDialogs(DialogController& controller) {
    controller.SetTemplate(DialogType::LevelComplete, MakeDialogTemplate<LevelCompletePopup>(&BuildLevelCompletePopup));
    controller.SetTemplate(DialogType::ChestReward, MakeDialogTemplate<ChestPopup>(&BuildChestPopup));
    controller.SetTemplate(DialogType::RoomUpgrade, MakeDialogTemplate<RoomUpgradePopup>(&BuildRoomUpgradePopup));
    controller.SetTemplate(DialogType::FirstOpenRoom, MakeDialogTemplate<FirstOpenRoomPopup>(&BuildFirstOpenRoomPopup));
    controller.SetTemplate(DialogType::RoomCurrencyInfo,
                           MakeDialogTemplate<RoomCurrencyInfoPopup>(&BuildRoomCurrencyInfoPopup));
}
