/*
 * Builds the pause panel and carries out its three choices, each of which closes the dialog first.
 * ShowPauseDialog has the scene's dialog controller create the dialog from a template wrapping
 * BuildPauseDialog, then show it. The row handlers hold a Ref to the dialog, so a tap reaches
 * OnReplayClick, OnHomeClick or Close only while that Ref still gives one.
 */
#include "screens/popups/PauseDialog.h"

#include "dialogs/ButtonSound.h"
#include "dialogs/CUtils.h"
#include "dialogs/DialogController.h"
#include "dialogs/DialogKit.h"
#include "dialogs/MyButton.h"
#include "dialogs/kit/UiStyle.h"
#include "engine/Button.h"
#include "engine/Fault.h"
#include "engine/Log.h"
#include "game/board/MainController.h"

void PauseDialog::OnReplayClick() {
    // Closing and the sound come first and do not depend on a controller; without one the level is
    // not replayed and an error is logged.
    Close();
    ui::PlayDefaultButtonSound();
    if (MainController* controller = engine::Required(MainController::Instance(), "MainController"))
        controller->Replay();
    else
        engine::Log::Error("[PauseDialog]. No level to replay");
}

void PauseDialog::OnHomeClick() {
    Close();
    CUtils::LoadScene(Scene::Home, true);
}

namespace {
// The three rows: resume, replay, home.
constexpr float FIRST_ROW = 160;  // below the panel's top
constexpr float ROW_STEP = 125;
constexpr float ROW_WIDTH = 420;

engine::Button& AddRow(engine::GameObject& panel, float top, int row, ui::kit::ButtonLook look) {
    // Rows go down from the panel's top: row 0 lies at top - 160, row 1 at top - 285, row 2 at top
    // - 410. Position, width and height set by the caller are overwritten here.
    look.position = {0, top - FIRST_ROW - ROW_STEP * static_cast<float>(row)};
    look.width = ROW_WIDTH;
    look.height = ui::style::MENU_BUTTON_HEIGHT;
    return ui::kit::AddButton<engine::Button>(panel, look);
}
}  // namespace

PauseDialog* BuildPauseDialog(engine::GameObject& root) {
    using namespace ui;
    kit::DialogFrame frame = kit::BuildFrame(root, "Pause/Title", 560);
    auto& dialog = root.AddComponent<PauseDialog>();
    dialog.title = &frame.title->gameObject();
    kit::AddShowHideAnimation(dialog, frame);
    kit::AddCloseButton(frame, dialog);
    engine::GameObject& panel = *frame.panel;
    const float top = frame.Top();

    engine::Ref<PauseDialog> self(&dialog);
    kit::OnClick(AddRow(panel, top, 0, {"ResumeButton", "Pause/Resume", {}, kit::ButtonKind::Primary, 0, "play"}),
                 [self] {
                     if (PauseDialog* d = self.Get()) d->Close();
                 });
    kit::OnClick(AddRow(panel, top, 1, {"ReplayButton", "Pause/Replay", {}, kit::ButtonKind::Secondary, 0, "replay"}),
                 [self] {
                     if (PauseDialog* d = self.Get()) d->OnReplayClick();
                 });
    kit::OnClick(AddRow(panel, top, 2, {"HomeButton", "Pause/Home", {}, kit::ButtonKind::Warning, 0, "home"}), [self] {
        if (PauseDialog* d = self.Get()) d->OnHomeClick();
    });
    return &dialog;
}

PauseDialog* ShowPauseDialog(DialogShow mode) {
    DialogController* controller = DialogController::Instance();
    if (!controller) {
        engine::Log::Error("[PauseDialog]. No dialog controller in the scene");
        return nullptr;
    }
    Dialog* dialog = controller->CreateDialog(MakeDialogTemplate<PauseDialog>(&BuildPauseDialog));
    controller->ShowDialog(dialog, mode);
    // Null when the created dialog is null or of another type, so callers have to check the
    // result.
    return dynamic_cast<PauseDialog*>(dialog);
}
