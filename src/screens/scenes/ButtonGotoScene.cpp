/*
 * Loads a scene by index on a click, or on a key press that is consumed and passed on through
 * Click().
 */
#include "screens/scenes/ButtonGotoScene.h"

#include "engine/Runtime.h"
#include "screens/scenes/MenuServices.h"

void ButtonGotoScene::OnButtonClick() { menu::LoadScene(sceneIndex, useScreenFader); }

void ButtonGotoScene::Update() {
    if (!useKeyCode) return;
    auto& input = engine::Runtime::Instance()->GetInput();
    if (!input.GetKeyDown(keyCode) || menu::IsDialogShowing()) return;
    input.ConsumeKeyDown(keyCode);
    Click();
}
