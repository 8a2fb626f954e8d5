/*
 * Keeps the scene's current QuitGame reachable and opens the quit confirmation through the dialog
 * controller.
 */
#include "screens/popups/QuitGame.h"

#include "dialogs/DialogController.h"
#include "engine/Log.h"

QuitGame::~QuitGame() {
    // A newer QuitGame may have taken over the instance; it must stay registered.
    if (_instance.Get() == this) _instance = nullptr;
}

void QuitGame::Awake() { _instance = this; }

void QuitGame::ShowConfirmDialog() {
    if (DialogController* controller = DialogController::instance())
        controller->ShowDialog(DialogType::QuitGame, DialogShow::REPLACE_CURRENT);
    else
        engine::Log::Error("[QuitGame]. No dialog controller in the scene");
}
