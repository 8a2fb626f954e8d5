/*
 * Starts a back-and-forth tween on the alpha of the object's CanvasGroup.
 */
#include "game/board/HintEffect.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"

void HintEffect::Start() {
    canvasG = gameObject().GetComponent<engine::CanvasGroup>();
    // The tween's function holds its own Ref and tests it at each step, so a group that is gone is
    // skipped.
    engine::Ref<engine::CanvasGroup> group = canvasG;
    engine::Runtime::Instance()
        ->Tweens()
        .Value(gameObject(), minAlpha, maxAlpha, PULSE_TIME,
               [group](float value) {
                   if (engine::CanvasGroup* g = group.Get()) g->alpha = value;
               })
        .SetPingPong();
}
