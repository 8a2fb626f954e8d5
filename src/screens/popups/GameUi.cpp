/*
 * Connects dialog types to the functions that build their popups. BuildGameUi creates the layers
 * first, because that call yields the controller on which the templates are registered, and then
 * returns this controller to the scene.
 */
#include "screens/popups/GameUi.h"

#include "dialogs/DialogController.h"
#include "dialogs/UiLayers.h"
#include "screens/popups/AchievsPopup.h"
#include "screens/popups/AchievsSource.h"
#include "screens/popups/GdprPopup.h"
#include "screens/popups/QuitPopup.h"
#include "screens/popups/RatePopup.h"
#include "screens/popups/SettingsPopup.h"

namespace ui {

void RegisterGameDialogTemplates(DialogController& controller) {
    // The friendly quit confirmation fills the QuitGame slot (QuitGameDialog is the plain yes/no one).
    controller.SetTemplate(DialogType::QuitGame, MakeDialogTemplate<QuitPopup>(&BuildQuitPopup));
    controller.SetTemplate(DialogType::Settings, MakeDialogTemplate<SettingsPopup>(&BuildSettingsPopup));
    controller.SetTemplate(DialogType::GDPR, MakeDialogTemplate<GdprPopup>(&BuildGdprPopup));
    controller.SetTemplate(DialogType::Rate, MakeDialogTemplate<RatePopup>(&BuildRatePopup));
    // The builder takes a second argument, so a lambda adapts it. It passes the source as a
    // function, not a finished list, so the popup can fetch current entries whenever it refreshes.
    controller.SetTemplate(DialogType::Achievs, MakeDialogTemplate<AchievsPopup>([](engine::GameObject& root) {
                               return BuildAchievsPopup(root, &CurrentAchievementEntries);
                           }));
}

DialogController& BuildGameUi() {
    DialogController& controller = BuildUiLayers();
    RegisterGameDialogTemplates(controller);
    return controller;
}

}  // namespace ui
