/*
 * Dims the scene by fading the image on its own object, driven by the controller's opened and
 * closed events. Every fade goes through FadeTo, which replaces the running one, while a scene
 * load switches the image off at once. LateUpdate backs up the closed event by checking the
 * controller, and _fadingOut keeps it from restarting a fade-out every frame.
 */
#include "dialogs/DialogOverlay.h"

#include "dialogs/DialogController.h"
#include "engine/Fault.h"
#include "engine/Image.h"
#include "engine/Runtime.h"

void DialogOverlay::Awake() { _image = gameObject().GetComponent<engine::Image>(); }

void DialogOverlay::Start() {
    _controller = DialogController::Instance();
    if (auto* controller = _controller.Get()) {
        UntilDestroyed(controller->onDialogsOpened.Connect(this, &DialogOverlay::OnDialogsOpened));
        UntilDestroyed(controller->onDialogsClosed.Connect(this, &DialogOverlay::OnDialogsClosed));
    }
}

void DialogOverlay::OnEnable() {
    if (auto* runtime = engine::Required(engine::Runtime::Instance(), "Runtime"))
        UntilDisabled(runtime->sceneLoaded.Connect(this, &DialogOverlay::OnSceneLoaded));
}

void DialogOverlay::OnDialogsOpened() {
    if (!_image) return;
    // Only a switched-off image starts from clear. One caught in the middle of a fade-out
    // brightens or dims on from its present alpha, without a jump.
    if (!_image->Enabled()) _image->color.a = 0;
    _image->SetEnabled(true);
    FadeTo(DIM_ALPHA, false);
}

void DialogOverlay::OnDialogsClosed() {
    if (_image && _image->Enabled()) FadeTo(0, true);
}

void DialogOverlay::OnSceneLoaded(int) {
    if (!_image) return;
    engine::Runtime::Instance()->Tweens().Cancel(gameObject());
    // Reset by hand, since the cancelled fade is no longer there to do it.
    _fadingOut = false;
    _image->SetEnabled(false);
}

void DialogOverlay::LateUpdate() {
    // A dialog replaced while it was closing can stay on the stack after it is gone, and then the last close
    // raises no event: nothing in front means nothing to dim.
    auto* controller = _controller.Get();
    if (_image && _image->Enabled() && !_fadingOut && controller && !controller->IsDialogShowing()) FadeTo(0, true);
}

// Callers check _image first. Ignoring the time scale lets the fade run while the game is paused.
void DialogOverlay::FadeTo(float alpha, bool disableAtEnd) {
    auto& tweens = engine::Runtime::Instance()->Tweens();
    tweens.Cancel(gameObject());
    _fadingOut = disableAtEnd;
    const float from = _image->color.a;
    tweens.Value(gameObject(), from, alpha, FADE_TIME, [this](float a) { _image->color.a = a; })
        .SetIgnoreTimeScale()
        .OnComplete([this, disableAtEnd] {
            _fadingOut = false;
            if (disableAtEnd) _image->SetEnabled(false);
        });
}
