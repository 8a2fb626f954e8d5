/*
 * A click looks up the dialog of the set type in the scene's controller and shows it there;
 * without a controller it logs an error.
 */
#include "dialogs/ButtonOpenDialog.h"

#include "dialogs/DialogController.h"
#include "engine/Log.h"

void ButtonOpenDialog::OnButtonClick() {
    DialogController* controller = DialogController::Instance();
    if (!controller) {
        engine::Log::Error("[ButtonOpenDialog]. No dialog controller in the scene");
        return;
    }
    controller->ShowDialog(controller->GetDialog(dialogType), dialogShow);
}
