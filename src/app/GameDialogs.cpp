#include "app/GameDialogs.h"

#include "monetisation/OurGamesDialog.h"
#include "progression/DailyBonusDialogs.h"
#include "progression/OfferDialogs.h"
#include "progression/popups/ProgressionDialogs.h"
#include "ui/DialogController.h"
#include "ui/UiLayers.h"
#include "ui/dialogs/ShopDialog.h"
#include "ui/popups/GameUi.h"

namespace app {

void RegisterGameDialogs(DialogController& controller) {
    // Quit, settings, consent, rating and achievements.
    ui::RegisterGameDialogTemplates(controller);
    RegisterShopDialog(controller);
    // Level complete, chest, the three room popups.
    RegisterProgressionDialogs(controller);
    RegisterOfferDialogs(controller);
    RegisterDailyBonusDialog(controller);
    RegisterOurGamesDialog(controller);
}

DialogController& BuildSceneDialogs() {
    DialogController& controller = ui::BuildUiLayers();
    RegisterGameDialogs(controller);
    return controller;
}

}  // namespace app
