/*
 * Show and Close switch the showing flag at once, while the animations run on and a scheduled task
 * finishes the work after the clip's length. Close leads to DoClose, directly or after the hide
 * clip, which tells the listeners and then destroys or deactivates the object. Update closes the
 * front dialog on the back key.
 */
#include "dialogs/Dialog.h"

#include "dialogs/ButtonSound.h"
#include "dialogs/DialogController.h"
#include "dialogs/TimedTask.h"
#include "engine/Runtime.h"

bool Dialog::IsPresent(const Dialog* dialog) {
    return dialog && !dialog->IsDestroyed() && dialog->gameObjectPtr() && !dialog->gameObject().IsDestroyed();
}

void Dialog::Awake() {
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
}

void Dialog::Start() { onDialogCompleteClosed.Subscribe(this, &Dialog::OnDialogCompleteClosed); }

void Dialog::Show() {
    gameObject().SetActive(true);
    // Drops a task left from an earlier Close, which would otherwise run DoClose on the dialog
    // just shown again.
    StopAllRoutines();
    if (anim && _showingAnimation) {
        isShowing = true;
        anim->SetEnabled(true);
        anim->SetTrigger("idle");
        anim->SetTrigger("show");
        ui::Schedule(*this, _showingAnimation->length, [this] {
            if (anim) anim->SetEnabled(false);
        });
    } else {
        isShowing = true;
    }
    onDialogOpened.Invoke(this);
}

void Dialog::Close() {
    if (!isShowing) return;
    // Cleared before the hide clip starts, so a second Close during it returns early and DoClose
    // is not scheduled twice.
    isShowing = false;
    if (anim && hidingAnimation) {
        StopAllRoutines();
        anim->SetEnabled(true);
        anim->SetTrigger("idle");
        anim->SetTrigger("hide");
        ui::Schedule(*this, hidingAnimation->length, [this] { DoClose(); });
    } else {
        DoClose();
    }
    ui::PlayDefaultButtonSound();
}

void Dialog::DoClose() {
    if (anim) anim->SetEnabled(false);
    // Listeners get the dialog before it is destroyed or deactivated, so they can still read it.
    onDialogClosed.Invoke(this);
    if (CanDestroyed)
        engine::GameObject::Destroy(&gameObject());
    else
        gameObject().SetActive(false);
    if (onDialogCompleteClosed.Count() > 0) onDialogCompleteClosed.Invoke();
}

void Dialog::OnDialogCompleteClosed() { onDialogCompleteClosed.Unsubscribe(this, &Dialog::OnDialogCompleteClosed); }

void Dialog::Hide() {
    isShowing = false;
    gameObject().SetActive(false);
}

bool Dialog::IsIdle() {
    info = anim ? anim->CurrentState() : std::string();
    return info == "Idle";
}

bool Dialog::IsFrontDialog() const {
    // Only the dialog in front answers the back key, so one press closes one dialog.
    const DialogController* controller = DialogController::Instance();
    const Dialog* front = controller ? controller->current() : nullptr;
    // With no controller or no current dialog, this one counts as the front.
    return !front || front == this;
}

void Dialog::Update() {
    if (CanCloseByEscape && isShowing && IsFrontDialog()) {
        auto& input = engine::Runtime::Instance()->GetInput();
        if (input.GetKeyDown(engine::Key::Escape)) {
            // Taken before Close, so a dialog that comes to the front in the same frame does not
            // answer the same press.
            input.ConsumeKeyDown(engine::Key::Escape);
            Close();
        }
    }
    OnDialogUpdate();
}
