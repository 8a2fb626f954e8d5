/*
 * Runs a view's show and hide transitions as tweens on its own object and keeps visibility in step
 * with them. Show makes the view visible before the animation starts, while Hide leaves that to
 * HidingAnimationFinished, so the view can still be seen as it shrinks. Init has to supply the
 * visibiliter and callbacks first; a null visibiliter or an empty callback is skipped.
 */
#include "dialogs/views/ViewShowHideAnimation.h"

#include "dialogs/views/ViewVisibiliter.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"

void ViewShowHideAnimation::Init(ViewVisibiliter* viewVisibiliter, std::function<void()> showingFinishedCallback,
                                 std::function<void()> hidingFinishedCallback) {
    _visibiliter = viewVisibiliter;
    _showingFinishedCallback = std::move(showingFinishedCallback);
    _hidingFinishedCallback = std::move(hidingFinishedCallback);
}

void ViewShowHideAnimation::Show() {
    if (_visibiliter) _visibiliter->Show();
    PlayShowAnimation();
}

void ViewShowHideAnimation::Hide() { PlayHideAnimation(); }

void ViewShowHideAnimation::HideImmediately() {
    if (_visibiliter) _visibiliter->Hide();
}

void ViewShowHideAnimation::ShowingAnimationFinished() {
    if (_showingFinishedCallback) _showingFinishedCallback();
}

void ViewShowHideAnimation::HidingAnimationFinished() {
    if (_visibiliter) _visibiliter->Hide();
    if (_hidingFinishedCallback) _hidingFinishedCallback();
}

void ScaleFadeViewAnimation::PlayShowAnimation() {
    auto& tweens = engine::Runtime::Instance()->Tweens();
    engine::GameObject& o = gameObject();
    // Drops tweens left from an opposite transition, which would otherwise compete for the same
    // scale and alpha.
    tweens.Cancel(o);
    o.localScale = {hiddenScale, hiddenScale, 1};
    engine::SetAlpha(o, 0);
    tweens.Alpha(o, 1, duration).SetIgnoreTimeScale();
    tweens.Scale(o, {1, 1, 1}, duration).SetEase(engine::Ease::OutBack).SetIgnoreTimeScale().OnComplete([this] {
        ShowingAnimationFinished();
    });
}

void ScaleFadeViewAnimation::PlayHideAnimation() {
    auto& tweens = engine::Runtime::Instance()->Tweens();
    engine::GameObject& o = gameObject();
    tweens.Cancel(o);
    tweens.Alpha(o, 0, duration).SetIgnoreTimeScale();
    tweens.Scale(o, {hiddenScale, hiddenScale, 1}, duration)
        .SetEase(engine::Ease::InBack)
        .SetIgnoreTimeScale()
        .OnComplete([this] {
            // Restores the resting scale and opacity before the view is reported hidden, so the
            // next use does not start from a shrunken object.
            gameObject().localScale = {1, 1, 1};
            engine::SetAlpha(gameObject(), 1);
            HidingAnimationFinished();
        });
}

// Skips the animation and does not itself run the hiding-finished callback.
void ScaleFadeViewAnimation::HideImmediately() {
    engine::Runtime::Instance()->Tweens().Cancel(gameObject());
    gameObject().localScale = {1, 1, 1};
    ViewShowHideAnimation::HideImmediately();
}
