/*
 * Scales a row up to full size each time it is enabled.
 */
#include "progression/AppearAnimation.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

void AppearAnimation::OnEnable() {
    auto* runtime = engine::Runtime::Instance();
    if (!runtime) return;
    engine::GameObject& row = gameObject();
    runtime->Tweens().Cancel(row);
    // Set before the delayed tween, so the row waits out its delay at the small size.
    row.localScale = {fromScale, fromScale, 1};
    runtime->Tweens().Scale(row, {1, 1, 1}, duration).SetDelay(delay).SetEase(engine::Ease::OutBack);
}

void AppearAnimation::OnDisable() {
    if (auto* runtime = engine::Runtime::Instance()) runtime->Tweens().Cancel(gameObject());
    // A row switched off halfway would otherwise keep its partial scale.
    gameObject().localScale = {1, 1, 1};
}
