/*
 * Registers the template from which the controller makes the DailyBonusPopup for
 * DialogType::DailyGift.
 */
#include "progression/DailyBonusDialogs.h"

#include "progression/DailyBonusPopup.h"
#include "ui/DialogController.h"

void RegisterDailyBonusDialog(DialogController& controller) {
    controller.SetTemplate(DialogType::DailyGift, MakeDialogTemplate<DailyBonusPopup>(&DailyBonusPopup::Build));
}
