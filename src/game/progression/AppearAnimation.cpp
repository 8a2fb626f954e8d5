/*
 * Plays a row's entrance on enable and puts the row back to its resting look on disable. OnEnable
 * sets the start state at once and lets delayed tweens lead to full size; OnDisable cancels them
 * and restores scale and alpha directly. Awake adds the canvas group that the fade works through.
 */
#include "game/progression/AppearAnimation.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"

namespace {
constexpr float HIGHLIGHT_TIME = 0.25f;
}  // namespace

void AppearAnimation::Awake() {
    // The fade covers the row's texts and pictures too, not only its background.
    if (fade && !gameObject().GetComponent<engine::CanvasGroup>()) gameObject().AddComponent<engine::CanvasGroup>();
}

void AppearAnimation::OnEnable() {
    auto* runtime = engine::Runtime::Instance();
    if (!runtime) return;
    engine::GameObject& row = gameObject();
    engine::TweenManager& tweens = runtime->Tweens();
    // A tween left from an earlier run would pull against the new ones.
    tweens.Cancel(row);
    // Set right away, so the row does not stand at full size during the delay.
    row.localScale = {fromScale, fromScale, 1};
    tweens.Scale(row, {1, 1, 1}, duration).SetDelay(delay).SetEase(engine::Ease::OutBack);
    if (fade) {
        engine::SetAlpha(row, 0);
        tweens.Alpha(row, 1, duration).SetDelay(delay);
    }
    if (engine::GameObject* pop = highlight.Get()) {
        tweens.Cancel(*pop);
        pop->localScale = {1, 1, 1};
        const engine::Vec3 big{highlightScale, highlightScale, 1};
        // A Ref instead of the raw pointer, because the object may be destroyed before the
        // callback runs.
        engine::Ref<engine::GameObject> target(pop);
        // With the default times the pop starts at 0.3 s, peaks at 0.425 s and is back to normal
        // at 0.55 s.
        tweens.Scale(*pop, big, HIGHLIGHT_TIME / 2).SetDelay(delay + duration).OnComplete([target] {
            if (engine::GameObject* o = target.Get()) {
                if (auto* rt = engine::Runtime::Instance()) rt->Tweens().Scale(*o, {1, 1, 1}, HIGHLIGHT_TIME / 2);
            }
        });
    }
}

void AppearAnimation::OnDisable() {
    auto* runtime = engine::Runtime::Instance();
    if (runtime) runtime->Tweens().Cancel(gameObject());
    gameObject().localScale = {1, 1, 1};
    if (fade) engine::SetAlpha(gameObject(), 1);
    if (engine::GameObject* pop = highlight.Get()) {
        if (runtime) runtime->Tweens().Cancel(*pop);
        pop->localScale = {1, 1, 1};
    }
}
