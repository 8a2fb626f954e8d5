/*
 * Checks Escape on each update and consumes it only when it is going to ask about quitting.
 */
#include "screens/scenes/QuitAtEscape.h"

#include "engine/Runtime.h"
#include "screens/scenes/MenuServices.h"

void QuitAtEscape::Update() {
    auto& input = engine::Runtime::Instance()->GetInput();
    if (!input.GetKeyDown(engine::Key::Escape) || !menu::IsScreenFaderIdle() || menu::IsDialogShowing()) return;
    input.ConsumeKeyDown(engine::Key::Escape);
    menu::ShowQuitConfirmation();
}
