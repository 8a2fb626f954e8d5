/*
 * Keeps the most recently awakened QuitGame reachable through a static reference and, when asked,
 * has the dialog controller show the quit confirmation.
 */
#include "screens/popups/QuitGame.h"

#include "dialogs/DialogController.h"
#include "engine/Fault.h"
#include "engine/Log.h"

QuitGame::~QuitGame() {
    // Another instance may have taken over the reference since; only the current holder clears it.
    if (_instance.Get() == this) _instance = nullptr;
}

void QuitGame::Awake() { _instance = this; }

void QuitGame::ShowConfirmDialog() {
    if (DialogController* controller = engine::Required(DialogController::Instance(), "DialogController"))
        controller->ShowDialog(DialogType::QuitGame, DialogShow::REPLACE_CURRENT);
    else
        engine::Log::Error("[QuitGame]. No dialog controller in the scene");
}
