/*
 * Hands its scene index and fader choice to the menu's loader, either directly or after consuming
 * a key press.
 */
#include "screens/scenes/GotoScene.h"

#include "engine/Runtime.h"
#include "screens/scenes/MenuServices.h"

void GotoScene::LoadScene() { menu::LoadScene(sceneIndex, useScreenFader); }

void GotoScene::Update() {
    if (!useKeyCode) return;
    auto& input = engine::Runtime::Instance()->GetInput();
    if (!input.GetKeyDown(keyCode) || menu::IsDialogShowing()) return;
    input.ConsumeKeyDown(keyCode);
    LoadScene();
}
