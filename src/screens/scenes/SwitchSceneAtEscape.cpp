/*
 * Turns the back key into a single scene change and then switches itself off.
 */
#include "screens/scenes/SwitchSceneAtEscape.h"

#include "engine/Runtime.h"
#include "screens/scenes/MenuServices.h"

void SwitchSceneAtEscape::Update() {
    auto& input = engine::Runtime::Instance()->GetInput();
    if (!input.GetKeyDown(engine::Key::Escape) || !menu::IsScreenFaderIdle() || menu::IsDialogShowing()) return;
    // Consumed so that later key checks do not react to the same press.
    input.ConsumeKeyDown(engine::Key::Escape);
    SetEnabled(false);
    menu::LoadScene(_targetSceneIndex, true);
}
