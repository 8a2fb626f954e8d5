#pragma once
// The scene's dialog stack. Dialogs are asked for by type, built from the template registered for the type
// (single-instance kinds reuse their live instance), and shown in one of five modes that decide what happens
// to the dialog already in front.
//
// Registering a template (scene builders do this for every scene):
//     controller.SetTemplate(DialogType::Shop, MakeDialogTemplate<ShopDialog>(&BuildShopDialog));
// where BuildShopDialog(engine::GameObject& root) builds the dialog's objects under root — a full-screen
// canvas in layout units — and returns the ShopDialog component it added (usually on root itself).
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

struct DialogTemplate {
    // Builds the dialog under its root canvas; null when it cannot.
    std::function<Dialog*(engine::GameObject& root)> build;
    // Single-instance kinds: the live instance, if any.
    std::function<Dialog*()> liveInstance;
};

// A template for dialog class T. Classes with a static Instance() (single-instance dialogs) reuse it.
template <typename T, typename Builder>
DialogTemplate MakeDialogTemplate(Builder builder) {
    static_assert(std::is_base_of_v<Dialog, T>, "a dialog template builds a Dialog");
    DialogTemplate t;
    t.build = [builder](engine::GameObject& root) -> Dialog* { return builder(root); };
    if constexpr (requires { T::Instance(); }) t.liveInstance = [] { return static_cast<Dialog*>(T::Instance()); };
    return t;
}

class DialogController : public engine::Component {
public:
    // Dialog roots draw above the scene (roots draw by sortingOrder); the overlay sits just below them.
    static constexpr int DIALOG_SORTING_ORDER = 100;
    static constexpr int OVERLAY_SORTING_ORDER = 99;

    ~DialogController() override;
    static DialogController* Instance() { return _instance.Get(); }

    engine::Event<> onDialogsOpened;  // a dialog was shown
    engine::Event<> onDialogsClosed;  // the last dialog closed

    // Scene data: the templates by type.
    void SetTemplate(DialogType type, DialogTemplate dialogTemplate);
    bool HasTemplate(DialogType type) const;

    void ShowDialog(DialogType type);
    void ShowDialog(DialogType type, DialogShow option);
    void ShowDialog(Dialog* dialog, DialogShow option);
    // The dialog for type, ready to be filled and shown; null (and an error in the log) without a template.
    Dialog* GetDialog(DialogType type);
    // A new copy of a dialog that has no type of its own (the pause dialog), ready to be shown.
    Dialog* CreateDialog(const DialogTemplate& dialogTemplate, DialogType type = DialogType::QuitGame);
    void CloseCurrentDialog();
    void CloseDialog(DialogType type);
    bool IsDialogShowing() const { return current() != nullptr; }
    bool IsDialogShowing(DialogType type) const;

    Dialog* current() const;
    // The stack, bottom first; it never keeps an entry whose dialog is gone.
    const std::vector<engine::Ref<Dialog>>& Dialogs() const { return dialogs; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Register(Dialog* dialog);
    void OnDialogClosed(Dialog* dialog);
    void Discard(Dialog* dialog);
    void ForgetGoneDialogs();

    engine::Ref<Dialog> _current;
    std::vector<DialogTemplate> baseDialogs = std::vector<DialogTemplate>(DIALOG_TYPE_COUNT);
    std::vector<engine::Ref<Dialog>> dialogs;

    static inline engine::Ref<DialogController> _instance;
};
