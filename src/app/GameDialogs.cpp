/*
 * Builds a scene's interface layers, then passes their dialog controller through each registration
 * step in turn, so scenes built this way start with the same set of dialog templates. The
 * controller comes back by reference for callers that need it; the layers stay in the scene either
 * way.
 */
#include "app/GameDialogs.h"

#include "dialogs/DialogController.h"
#include "dialogs/UiLayers.h"
#include "game/progression/DailyBonusDialogs.h"
#include "game/progression/OfferDialogs.h"
#include "game/progression/popups/ProgressionDialogs.h"
#include "screens/popups/GameUi.h"
#include "screens/popups/OurGamesDialog.h"
#include "screens/shop/ShopDialog.h"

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
