#pragma once
// Plays a view's show and hide animations. A concrete animation reports its end through
// ShowingAnimationFinished / HidingAnimationFinished; the hide's end also makes the view invisible.
#include <functional>

#include "engine/Component.h"

class ViewVisibiliter;

class ViewShowHideAnimation : public engine::Component {
public:
    void Init(ViewVisibiliter* viewVisibiliter, std::function<void()> showingFinishedCallback,
              std::function<void()> hidingFinishedCallback);
    void Show();
    void Hide();

    virtual void PlayShowAnimation() = 0;
    virtual void PlayHideAnimation() = 0;
    virtual void HideImmediately();

protected:
    void ShowingAnimationFinished();
    void HidingAnimationFinished();

    ViewVisibiliter* _visibiliter = nullptr;
    std::function<void()> _hidingFinishedCallback;
    std::function<void()> _showingFinishedCallback;
};

// Scale and fade of the view's object, on tweens.
class ScaleFadeViewAnimation : public ViewShowHideAnimation {
public:
    float duration = 0.25f;
    float hiddenScale = 0.85f;

    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void HideImmediately() override;
};

// Plays a view's show and hide sounds.
class ViewShowHideSounder : public engine::Component {
public:
    virtual void PlayShowingSound() = 0;
    virtual void PlayHidingSound() = 0;
};
