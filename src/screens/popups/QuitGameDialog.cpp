/*
 * Builds the yes/no quit confirmation on top of YesNoDialog. The buttons call the inherited
 * OnNoClick and OnYesClick, and Start supplies the yes action, which asks the runtime to quit.
 */
#include "screens/popups/QuitGameDialog.h"

#include "dialogs/DialogKit.h"
#include "engine/Button.h"
#include "engine/Runtime.h"

void QuitGameDialog::Start() {
    YesNoDialog::Start();
    // Set after the base Start, so this action replaces whatever handler was there before. It
    // captures nothing and looks the runtime up when it is called.
    onYesClick = [] {
        if (auto* runtime = engine::Runtime::Instance()) runtime->RequestQuit();
    };
}

QuitGameDialog* BuildQuitGameDialog(engine::GameObject& root) {
    using namespace ui;
    kit::DialogFrame frame = kit::BuildFrame(root, "Quit/Title", 470);
    auto& dialog = root.AddComponent<QuitGameDialog>();
    dialog.title = &frame.title->gameObject();
    kit::AddShowHideAnimation(dialog, frame);
    engine::GameObject& panel = *frame.panel;

    dialog.message =
        &kit::AddLabel(panel, "Message", "Quit/ConfirmText", {0, frame.Top() - 160}, {520, 150}).gameObject();
    engine::Ref<QuitGameDialog> self(&dialog);
    // Both buttons share this height. At 252 wide and centred on -132 and 132, they span -258 to
    // -6 and 6 to 258, which leaves a gap of 12 between them.
    const float y = frame.Bottom() + 100;
    kit::OnClick(kit::AddButton<engine::Button>(
                     panel, {"NoButton", "Common/No", {-132, y}, kit::ButtonKind::Primary, 252, nullptr, 104}),
                 [self] {
                     if (QuitGameDialog* d = self.Get()) d->OnNoClick();
                 });
    kit::OnClick(kit::AddButton<engine::Button>(
                     panel, {"YesButton", "Common/Yes", {132, y}, kit::ButtonKind::Warning, 252, nullptr, 104}),
                 [self] {
                     if (QuitGameDialog* d = self.Get()) d->OnYesClick();
                 });
    return &dialog;
}
