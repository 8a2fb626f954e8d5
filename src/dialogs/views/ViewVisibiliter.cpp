/*
 * Switches a view through its canvas group's alpha, finding the group on first use and doing
 * nothing without one.
 */
#include "dialogs/views/ViewVisibiliter.h"

#include "engine/Graphic.h"

engine::CanvasGroup* CanvasViewVisibiliter::Group() {
    if (!_canvasGroup) _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    return _canvasGroup;
}

void CanvasViewVisibiliter::Show() {
    if (auto* group = Group()) group->alpha = 1;
}

void CanvasViewVisibiliter::Hide() {
    if (auto* group = Group()) group->alpha = 0;
}
