/*
 * Shows the quit confirmation on Escape, but leaves the key unconsumed while a fade runs or a
 * dialog is showing.
 */
#include "ui/scenes/QuitAtEscape.h"

#include "engine/Runtime.h"
#include "ui/scenes/MenuServices.h"

void QuitAtEscape::Update() {
    auto& input = engine::Runtime::Instance()->GetInput();
    if (!input.GetKeyDown(engine::Key::Escape) || !menu::IsScreenFaderIdle() || menu::IsDialogShowing()) return;
    input.ConsumeKeyDown(engine::Key::Escape);
    menu::ShowQuitConfirmation();
}
