/*
 * Sets up the game's dialog UI. BuildGameUi creates the layers first, because they supply the
 * controller on which the popup templates are then registered by dialog type.
 */
#include "ui/popups/GameUi.h"

#include "ui/DialogController.h"
#include "ui/UiLayers.h"
#include "ui/popups/AchievsPopup.h"
#include "ui/popups/AchievsSource.h"
#include "ui/popups/GdprPopup.h"
#include "ui/popups/QuitPopup.h"
#include "ui/popups/RatePopup.h"
#include "ui/popups/SettingsPopup.h"

namespace ui {

void RegisterGameDialogTemplates(DialogController& controller) {
    // The friendly quit confirmation fills the QuitGame slot (QuitGameDialog is the plain yes/no one).
    controller.SetTemplate(DialogType::QuitGame, MakeDialogTemplate<QuitPopup>(&BuildQuitPopup));
    controller.SetTemplate(DialogType::Settings, MakeDialogTemplate<SettingsPopup>(&BuildSettingsPopup));
    controller.SetTemplate(DialogType::GDPR, MakeDialogTemplate<GdprPopup>(&BuildGdprPopup));
    controller.SetTemplate(DialogType::Rate, MakeDialogTemplate<RatePopup>(&BuildRatePopup));
    // BuildAchievsPopup takes a second argument, so a lambda adapts it to the one-argument builder
    // form. CurrentAchievementEntries is handed over as a function, not as a list of entries read
    // at registration.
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
