/*
 * Hides the "our games" button on Awake, then checks in each Update whether it may appear, and
 * opens its window on request.
 */
#include "screens/scenes/HomeController.h"

#include "dialogs/DialogController.h"
#include "engine/Fault.h"
#include "screens/scenes/MenuServices.h"

void HomeController::Awake() {
    BaseController::Awake();
    if (_ourGamesButton) _ourGamesButton->SetActive(false);
}

void HomeController::Update() {
    if (_isOurGamesButtonVisible) return;
    // Needs an unlocked level of at least 3 and a ready list; once both hold, the flag ends the
    // checks and the button stays shown.
    if (menu::UnlockedLevel(1) > 2 && menu::IsOurGamesReady()) {
        _isOurGamesButtonVisible = true;
        if (_ourGamesButton) _ourGamesButton->SetActive(true);
    }
}

void HomeController::ShowOurGamesWindow() {
    if (DialogController* dialogs = engine::Required(DialogController::Instance(), "DialogController"))
        dialogs->ShowDialog(DialogType::OurGames, DialogShow::REPLACE_CURRENT);
}
