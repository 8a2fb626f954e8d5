#include "app/ScreenProbe.h"

#include "dialogs/Dialog.h"
#include "dialogs/DialogController.h"
#include "dialogs/ScreenFader.h"

namespace app {
namespace {
// Each dialog's way out, in the order the player would choose it.
const char* const DISMISS_BUTTONS[] = {"Continue",    "ContinueButton", "CollectButton", "AcceptButton",
                                       "CloseButton", "LaterButton",    "NoButton",      "OkButton"};
}  // namespace

engine::Runtime& Rt() { return *engine::Runtime::Instance(); }

engine::GameObject* FindByName(engine::GameObject& root, const std::string& name) {
    if (root.Name() == name && root.ActiveInHierarchy()) return &root;
    for (auto& child : root.Children())
        if (engine::GameObject* hit = FindByName(*child, name)) return hit;
    return nullptr;
}

bool SceneSettled(Scene scene) {
    const ScreenFader* fader = ScreenFader::Instance();
    return Rt().ActiveSceneIndex() == SceneIndex(scene) && Rt().PendingSceneIndex() < 0 &&
           (!fader || fader->IsFinished());
}

bool DialogClosing() {
    const DialogController* dialogs = DialogController::Instance();
    Dialog* current = dialogs ? dialogs->current() : nullptr;
    return Dialog::IsPresent(current) && !current->IsShowing();
}

Dialog* FrontDialog() {
    const DialogController* dialogs = DialogController::Instance();
    Dialog* current = dialogs ? dialogs->current() : nullptr;
    if (Dialog::IsPresent(current) && current->IsShowing()) return current;
    // A single-instance dialog opened while the last screen faded out stays open over this one, outside the
    // new screen's stack; the player still sees it and closes it.
    Dialog* stray = nullptr;
    Rt().ForEachComponent([&](engine::Component& c) {
        if (auto* d = dynamic_cast<Dialog*>(&c); d && !stray && d->IsShowing() && d->gameObject().ActiveInHierarchy())
            stray = d;
    });
    return stray;
}

engine::GameObject* DismissButton(Dialog& dialog) {
    for (const char* name : DISMISS_BUTTONS)
        if (engine::GameObject* button = FindByName(dialog.gameObject(), name)) return button;
    return nullptr;
}

}  // namespace app
