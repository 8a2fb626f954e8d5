#pragma once
// A gift box that pays the daily bonus once the player opens it: the box shakes open, then the keys show.
// It pays once in its life, however often the button is pressed.
#include "dialogs/Dialog.h"
#include "engine/Animator.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

class GiftDialog : public Dialog {
public:
    static constexpr double OPEN_BOX_DELAY = 1.0;

    // Scene data: what shows before and after the box opens, and the box's animation controller
    // (trigger "open").
    engine::Ref<engine::GameObject> beforeOpening;
    engine::Ref<engine::GameObject> afterOpening;
    engine::Ref<engine::Animator> boxAnimator;

    // The box's button.
    void OnOkDialog();
    void OpenBox();
    bool IsOpeningBox() const { return isOpeningBox; }

    static GiftDialog* Build(engine::GameObject& root);

private:
    engine::Routine OpenBoxLater();
    bool isOpeningBox = false;
};
