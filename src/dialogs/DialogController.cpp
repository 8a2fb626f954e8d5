/*
 * Builds dialogs from registered templates and keeps them on a stack with one current dialog in
 * front. GetDialog supplies a live or new dialog, and ShowDialog then applies the mode to the
 * dialog in front, makes the new one current, registers it and calls its Show. Register subscribes
 * to the dialog's closed event, which leads back to OnDialogClosed: it takes the entry off and
 * shows the one beneath, or announces that all are closed. References are weak, so each use checks
 * that the dialog is still present.
 */
#include "dialogs/DialogController.h"

#include <string>

#include "dialogs/kit/UiStyle.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {
constexpr int CLOSED_HANDLER_TAG = 2;
// Dialogs are laid out in layout units and scaled down at the root: 500 units become 5 in the
// world.
constexpr float LAYOUT_TO_WORLD = 0.01f;

void LogError(const std::string& message) { engine::Log::Error("[DialogController]. " + message); }
}  // namespace

DialogController::~DialogController() {
    // Clears the shared pointer just when it still names this controller, since another one may
    // have woken and taken it over.
    if (_instance.Get() == this) _instance = nullptr;
}

void DialogController::Awake() { _instance = this; }

void DialogController::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

void DialogController::SetTemplate(DialogType type, DialogTemplate dialogTemplate) {
    const auto index = static_cast<size_t>(type);
    if (index >= baseDialogs.size()) {
        LogError("No template slot for dialog type " + std::to_string(static_cast<int>(type)));
        return;
    }
    // A mismatch is logged, yet the template is stored all the same.
    if (IsSingleInstanceDialogType(type) != static_cast<bool>(dialogTemplate.liveInstance))
        LogError("Template for " + std::string(DialogTypeName(type)) +
                 (IsSingleInstanceDialogType(type) ? " must build a single-instance dialog"
                                                   : " must build a new copy each time"));
    baseDialogs[index] = std::move(dialogTemplate);
}

bool DialogController::HasTemplate(DialogType type) const {
    const auto index = static_cast<size_t>(type);
    // Slots exist for the whole type range from the start, so a slot counts as filled once it has
    // a build function.
    return index < baseDialogs.size() && static_cast<bool>(baseDialogs[index].build);
}

Dialog* DialogController::current() const {
    Dialog* dialog = _current.Get();
    return Dialog::IsPresent(dialog) ? dialog : nullptr;
}

bool DialogController::IsDialogShowing(DialogType type) const {
    const Dialog* dialog = current();
    return dialog && dialog->dialogType == type;
}

Dialog* DialogController::GetDialog(DialogType type) {
    const auto index = static_cast<size_t>(type);
    if (index >= baseDialogs.size() || !baseDialogs[index].build) {
        LogError("No template for dialog type " + std::string(DialogTypeName(type)));
        return nullptr;
    }
    const DialogTemplate& dialogTemplate = baseDialogs[index];
    if (IsSingleInstanceDialogType(type) && dialogTemplate.liveInstance) {
        Dialog* live = dialogTemplate.liveInstance();
        if (Dialog::IsPresent(live)) {
            // A kept instance was deactivated by its last close or discard, so it is switched on
            // before it is handed out.
            live->gameObject().SetActive(true);
            return live;
        }
    }
    return CreateDialog(dialogTemplate, type);
}

Dialog* DialogController::CreateDialog(const DialogTemplate& dialogTemplate, DialogType type) {
    if (!dialogTemplate.build) {
        LogError("Empty dialog template");
        return nullptr;
    }
    Dialog* dialog = nullptr;
    engine::GameObject* root = nullptr;
    {
        // The copy wakes once it is built and typed.
        engine::Runtime::BuildBatch batch;
        root = &engine::GameObject::Create(std::string(DialogTypeName(type)) + "Dialog");
        root->localScale = {LAYOUT_TO_WORLD, LAYOUT_TO_WORLD, 1};
        root->size = ui::style::LAYOUT_SIZE;
        root->sortingOrder = DIALOG_SORTING_ORDER;
        // The dialog opens centred on the controller's place in the world, with depth fixed at 0.
        const engine::Vec3 at = gameObject().WorldPosition();
        root->localPosition = {at.x, at.y, 0};
        root->localRotation = gameObject().localRotation;
        dialog = dialogTemplate.build(*root);
        if (dialog) dialog->dialogType = type;
    }
    if (!dialog) {
        LogError("Template for " + std::string(DialogTypeName(type)) + " built no dialog");
        // The empty root canvas goes too, so a failed build leaves nothing in the scene.
        engine::GameObject::Destroy(root);
    }
    return dialog;
}

void DialogController::ShowDialog(DialogType type) {
    ShowDialog(GetDialog(type), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

void DialogController::ShowDialog(DialogType type, DialogShow option) { ShowDialog(GetDialog(type), option); }

// Gets rid of a dialog that was never shown, bypassing Close, so no closed event, animation or
// sound follows.
void DialogController::Discard(Dialog* dialog) {
    if (dialog->CanDestroyed)
        engine::GameObject::Destroy(&dialog->gameObject());
    else
        dialog->gameObject().SetActive(false);
}

void DialogController::Register(Dialog* dialog) {
    // Dead entries go first, so the new one lands directly above a dialog that still exists.
    ForgetGoneDialogs();
    // The handler holds the controller weakly: a dialog kept across scene loads outlives it.
    engine::Ref<DialogController> self(this);
    dialog->onDialogClosed.Subscribe(this, CLOSED_HANDLER_TAG, [self](Dialog* d) {
        if (auto* controller = self.Get()) controller->OnDialogClosed(d);
    });
    dialogs.emplace_back(dialog);
}

void DialogController::ShowDialog(Dialog* dialog, DialogShow option) {
    if (!Dialog::IsPresent(dialog)) {
        LogError("No dialog to show");
        return;
    }
    if (Dialog* front = current()) {
        switch (option) {
            case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING: Discard(dialog); return;
            case DialogShow::REPLACE_CURRENT:
                // With a hide animation the old dialog finishes after _current has moved on, so
                // OnDialogClosed treats it as not current and leaves the new dialog in front.
                front->Close();
                _current = dialog;
                Register(dialog);
                break;
            case DialogShow::STACK:
                // Hide raises no closed event, so the entry stays: with A shown, stacking B gives
                // [A, B], and closing B pops it and shows A again.
                front->Hide();
                _current = dialog;
                Register(dialog);
                break;
            // The dialog returning to the front still has its entry and its closed handler, so it
            // is not registered a second time.
            case DialogShow::SHOW_PREVIOUS: _current = dialog; break;
            // Unlike STACK, the dialog in front is left visible beneath the new one.
            case DialogShow::OVER_CURRENT:
                _current = dialog;
                Register(dialog);
                break;
        }
    } else {
        _current = dialog;
        if (option != DialogShow::SHOW_PREVIOUS) Register(dialog);
    }
    // Read again through current(), because closing the old dialog runs listeners that may have
    // changed what is in front.
    if (Dialog* shown = current()) shown->Show();
    onDialogsOpened.Invoke();
}

void DialogController::ForgetGoneDialogs() {
    std::erase_if(dialogs, [](const engine::Ref<Dialog>& entry) { return !Dialog::IsPresent(entry.Get()); });
}

void DialogController::OnDialogClosed(Dialog* dialog) {
    if (dialog != _current.Get()) {
        // A dialog replaced while its close was animated is destroyed once it ends: its entry goes with it.
        if (dialog && dialog->CanDestroyed)
            std::erase_if(dialogs, [dialog](const engine::Ref<Dialog>& entry) { return entry.Get() == dialog; });
        ForgetGoneDialogs();
        return;
    }
    _current = nullptr;
    // The current dialog's entry is the last one, because showing a dialog either appends it or
    // takes it from the back.
    if (!dialogs.empty()) dialogs.pop_back();
    // Dialogs destroyed while lower in the stack are dropped before the back entry is read, so the
    // next one shown is the nearest that still exists.
    ForgetGoneDialogs();
    if (dialogs.empty()) {
        onDialogsClosed.Invoke();
        return;
    }
    if (Dialog* top = dialogs.back().Get(); Dialog::IsPresent(top)) ShowDialog(top, DialogShow::SHOW_PREVIOUS);
}

void DialogController::CloseCurrentDialog() {
    // The dialog stays current until its hide animation ends; calling this again meanwhile has no
    // effect, as Close ignores a dialog that is already closing.
    if (Dialog* dialog = current()) dialog->Close();
}

void DialogController::CloseDialog(DialogType type) {
    // Looks at the front dialog alone: one of this type waiting lower in the stack stays there.
    if (Dialog* dialog = current(); dialog && dialog->dialogType == type) dialog->Close();
}
