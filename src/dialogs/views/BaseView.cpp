/*
 * Drives a view through its life: Show initialises it, swaps the content while unsubscribed, makes
 * it visible and starts the optional sound and animation. Hooks run before the matching public
 * events. Three flags make repeated calls harmless, and the end of showing or hiding is reported
 * either by the animation's callbacks or directly when there is no animation.
 */
#include "dialogs/views/BaseView.h"

#include "dialogs/views/ViewName.h"
#include "dialogs/views/ViewShowHideAnimation.h"
#include "dialogs/views/ViewVisibiliter.h"
#include "engine/Log.h"

// typeid looks at the running object, so this gives the concrete class, not BaseView.
std::string BaseView::ViewName() const { return ui::QualifiedClassName(typeid(*this)); }

void BaseView::InitIfNeed() {
    if (_isInitialized) return;
    // Set before the work below, so an OnInit that calls Show or Refresh does not start
    // initialisation again.
    _isInitialized = true;
    // A hook pointer stays null when the concrete view does not implement that interface; each use
    // checks for it.
    _viewInitLogic = dynamic_cast<IViewInitLogic*>(this);
    _viewSubscribeLogic = dynamic_cast<IViewSubscribeLogic*>(this);
    _viewRefreshLogic = dynamic_cast<IViewRefreshLogic*>(this);
    _viewShowLogic = dynamic_cast<IViewShowLogic*>(this);
    if (_showHideAnimation)
        _showHideAnimation->Init(
            _visibiliter, [this] { ShowingFinished(); }, [this] { HidingFinished(); });
    if (_viewInitLogic) _viewInitLogic->OnInit();
}

void BaseView::SubscribeIfNeed() {
    if (_isSubscribed) return;
    _isSubscribed = true;
    if (_viewSubscribeLogic) _viewSubscribeLogic->OnSubscribe();
}

void BaseView::UnsubscribeIfNeed() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (_viewSubscribeLogic) _viewSubscribeLogic->OnUnsubscribe();
}

void BaseView::ShowVisibiliter() {
    if (_visibiliter)
        _visibiliter->Show();
    else
        engine::Log::Error("[" + ClassName() + "]. View has no visibiliter");
}

void BaseView::HideVisibiliter() {
    if (_visibiliter)
        _visibiliter->Hide();
    else
        engine::Log::Error("[" + ClassName() + "]. View has no visibiliter");
}

void BaseView::Show(const std::function<void()>& setContentAction) {
    InitIfNeed();
    // Handlers are detached while the content changes and attached again afterwards, so
    // OnSubscribe sees the new content.
    UnsubscribeIfNeed();
    if (setContentAction) setContentAction();
    SubscribeIfNeed();
    // A view already on screen gets its new content and a refresh, but no show events, sound or
    // animation.
    if (_isShowing) {
        if (_viewRefreshLogic) _viewRefreshLogic->OnRefresh();
        return;
    }
    _isShowing = true;
    if (_viewShowLogic) _viewShowLogic->OnBeforeShow();
    OnBeforeShowEvent.Invoke();
    ShowVisibiliter();
    if (_viewRefreshLogic) _viewRefreshLogic->OnRefresh();
    StartShowing();
}

void BaseView::StartShowing() {
    if (_showHideSounder) _showHideSounder->PlayShowingSound();
    if (_showHideAnimation)
        _showHideAnimation->Show();
    else
        ShowingFinished();
}

void BaseView::ShowingFinished() {
    if (_viewShowLogic) _viewShowLogic->OnAfterShow();
    OnAfterShowEvent.Invoke();
}

void BaseView::Refresh() {
    InitIfNeed();
    // Refreshing a hidden view subscribes it too. Hide and HideImmediately therefore unsubscribe
    // before they look at _isShowing.
    SubscribeIfNeed();
    if (_viewRefreshLogic) _viewRefreshLogic->OnRefresh();
}

void BaseView::Hide() {
    UnsubscribeIfNeed();
    if (!_isShowing) return;
    // Cleared when hiding starts, not when it ends, so a Show during the hide animation counts as
    // a new show.
    _isShowing = false;
    if (_viewShowLogic) _viewShowLogic->OnBeforeHide();
    OnBeforeHideEvent.Invoke(this);
    SetHiding();
}

void BaseView::SetHiding() {
    if (_showHideSounder) _showHideSounder->PlayHidingSound();
    if (_showHideAnimation) {
        // The visibiliter is not touched here: the animation received it in InitIfNeed.
        _showHideAnimation->Hide();
    } else {
        HideVisibiliter();
        HidingFinished();
    }
}

void BaseView::HidingFinished() {
    if (_viewShowLogic) _viewShowLogic->OnAfterHide();
    OnAfterHideEvent.Invoke(this);
}

void BaseView::SetHideImmediately() {
    if (_showHideAnimation)
        _showHideAnimation->HideImmediately();
    else
        HideVisibiliter();
}

void BaseView::HideImmediately() {
    UnsubscribeIfNeed();
    if (!_isShowing) {
        // A view that is not showing is still put into its hidden state, without hooks or events;
        // the controllers use this at start-up.
        SetHideImmediately();
        return;
    }
    _isShowing = false;
    if (_viewShowLogic) _viewShowLogic->OnBeforeHide();
    OnBeforeHideEvent.Invoke(this);
    SetHideImmediately();
    HidingFinished();
}
