/*
 * Creates two root objects for the scene: one carrying the controller, and a full-screen white
 * image tinted with the overlay colour, which DialogOverlay switches and fades. The image starts
 * disabled, so nothing is dimmed until the controller reports an open dialog.
 */
#include "dialogs/DialogLayer.h"

#include "dialogs/DialogController.h"
#include "dialogs/DialogOverlay.h"
#include "dialogs/kit/UiStyle.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace ui {

DialogController& BuildDialogLayer() {
    engine::GameObject& controllerObject = engine::GameObject::Create("DialogController");
    auto& controller = controllerObject.AddComponent<DialogController>();

    engine::GameObject& overlay = engine::GameObject::Create("DialogOverlay");
    overlay.sortingOrder = DialogController::OVERLAY_SORTING_ORDER;
    overlay.localScale = {0.01f, 0.01f, 1};
    overlay.size = style::FULL_SCREEN;
    auto& image = overlay.AddComponent<engine::Image>(engine::Sprite::White(), style::OVERLAY);
    // Each dialog stops touches itself; the overlay only dims.
    image.raycastTarget = false;
    image.SetEnabled(false);
    // Added after the Image because DialogOverlay::Awake looks that component up on this object
    // and keeps the pointer.
    overlay.AddComponent<DialogOverlay>();
    return controller;
}

}  // namespace ui
