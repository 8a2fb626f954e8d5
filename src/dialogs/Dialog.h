#pragma once
// A game dialog: shown and closed through the DialogController, with optional show and hide animations on an
// animation controller (triggers "idle", "show", "hide"; the resting state is "Idle"). Its object is the root
// canvas the template built it on.
#include <optional>
#include <string>

#include "dialogs/DialogType.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

class Dialog : public engine::Component {
public:
    // Scene data. An empty anim is taken from the dialog's own object when it is created.
    engine::Ref<engine::Animator> anim;
    std::optional<engine::AnimationClip> hidingAnimation;  // its length is the hide time
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> message;

    engine::Event<Dialog*> onDialogOpened;   // end of Show
    engine::Event<Dialog*> onDialogClosed;   // the close has finished, before the dialog is removed
    engine::Event<> onDialogCompleteClosed;  // the dialog has been removed
    engine::Event<Dialog*> onButtonCloseClicked;

    DialogType dialogType = DialogType::QuitGame;
    bool CanDestroyed = true;      // a finished close destroys the object (else only deactivates it)
    bool CanCloseByEscape = true;  // the back key closes the dialog
    std::string info;              // the state IsIdle read last

    void SetShowingAnimation(std::optional<engine::AnimationClip> clip) { _showingAnimation = std::move(clip); }
    const std::optional<engine::AnimationClip>& ShowingAnimation() const { return _showingAnimation; }

    virtual void Show();
    virtual void Close();
    // Deactivates at once; the dialog stays on the controller's stack (STACK mode).
    void Hide();
    bool IsShowing() const { return isShowing; }
    bool IsIdle();

    // Present: neither the dialog nor its object has been destroyed.
    static bool IsPresent(const Dialog* dialog);

    // Subclasses overriding these call the base first.
    void Awake() override;
    void Start() override;
    // The back-key check runs first; subclasses put their per-frame work in OnDialogUpdate.
    void Update() final;

protected:
    virtual void DoClose();
    virtual void OnDialogCompleteClosed();
    virtual void OnDialogUpdate() {}

    bool isShowing = false;

private:
    bool IsFrontDialog() const;
    std::optional<engine::AnimationClip> _showingAnimation;  // its length is the show time
};
