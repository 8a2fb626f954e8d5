/*
 * Builds and opens the pause dialog and carries out its choices. ShowPauseDialog has the scene's
 * controller create a dialog from BuildPauseDialog and show it; the buttons then either just close
 * it, or close it and go on to restart the level or load the home scene.
 */
#include "screens/popups/PauseDialog.h"

#include "dialogs/ButtonSound.h"
#include "dialogs/CUtils.h"
#include "dialogs/DialogController.h"
#include "dialogs/DialogKit.h"
#include "dialogs/MyButton.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "game/board/MainController.h"

void PauseDialog::OnReplayClick() {
    Close();
    ui::PlayDefaultButtonSound();
    // The level's controller is looked up at the moment of the tap. Without one the dialog has
    // still closed, and only an error is logged.
    if (MainController* controller = MainController::instance())
        controller->Replay();
    else
        engine::Log::Error("[PauseDialog]. No level to replay");
}

void PauseDialog::OnHomeClick() {
    Close();
    CUtils::LoadScene(HOME_SCENE, true);
}

PauseDialog* BuildPauseDialog(engine::GameObject& root) {
    using namespace ui;
    kit::DialogFrame frame = kit::BuildFrame(root, "Pause/Title", 560);
    auto& dialog = root.AddComponent<PauseDialog>();
    dialog.title = &frame.title->gameObject();
    kit::AddShowHideAnimation(dialog, frame);
    kit::AddCloseButton(frame, dialog);
    engine::GameObject& panel = *frame.panel;
    const float top = frame.Top();

    // The button callbacks hold this reference instead of a raw pointer and test it on each tap,
    // so a tap that arrives after the dialog is destroyed does nothing.
    engine::Ref<PauseDialog> self(&dialog);
    // The three buttons stand 125 apart, at 160, 285 and 410 below the top; moving one means
    // shifting the others to keep the spacing.
    kit::OnClick(
        kit::AddButton<engine::Button>(
            panel, {"ResumeButton", "Pause/Resume", {0, top - 160}, kit::ButtonKind::Primary, 420, "play", 104}),
        [self] {
            if (PauseDialog* d = self.Get()) d->Close();
        });
    kit::OnClick(
        kit::AddButton<engine::Button>(
            panel, {"ReplayButton", "Pause/Replay", {0, top - 285}, kit::ButtonKind::Secondary, 420, "replay", 104}),
        [self] {
            if (PauseDialog* d = self.Get()) d->OnReplayClick();
        });
    kit::OnClick(kit::AddButton<engine::Button>(
                     panel, {"HomeButton", "Pause/Home", {0, top - 410}, kit::ButtonKind::Warning, 420, "home", 104}),
                 [self] {
                     if (PauseDialog* d = self.Get()) d->OnHomeClick();
                 });
    return &dialog;
}

// Returns null when the scene has no controller, or when the created dialog is not a PauseDialog,
// so callers must check the result.
PauseDialog* ShowPauseDialog(DialogShow mode) {
    DialogController* controller = DialogController::instance();
    if (!controller) {
        engine::Log::Error("[PauseDialog]. No dialog controller in the scene");
        return nullptr;
    }
    Dialog* dialog = controller->CreateDialog(MakeDialogTemplate<PauseDialog>(&BuildPauseDialog));
    controller->ShowDialog(dialog, mode);
    return dynamic_cast<PauseDialog*>(dialog);
}
