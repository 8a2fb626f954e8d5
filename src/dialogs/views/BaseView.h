#pragma once
// A screen or popup of the framework: initialise once, fill with content, subscribe, show (optionally animated
// and with a sound), refresh, hide. Concrete views implement the hook interfaces they need (ViewHooks.h).
#include <functional>
#include <string>

#include "dialogs/views/ViewHooks.h"
#include "engine/Component.h"
#include "engine/Event.h"

class ViewShowHideAnimation;
class ViewShowHideSounder;
class ViewVisibiliter;

class BaseView : public engine::Component {
public:
    engine::Event<> OnBeforeShowEvent;
    engine::Event<> OnAfterShowEvent;
    engine::Event<BaseView*> OnBeforeHideEvent;
    engine::Event<BaseView*> OnAfterHideEvent;

    // Scene data: the visibiliter is required, the animation and the sounder are optional.
    void SetShowHideAnimation(ViewShowHideAnimation* value) { _showHideAnimation = value; }
    void SetShowHideSounder(ViewShowHideSounder* value) { _showHideSounder = value; }
    void SetVisibiliter(ViewVisibiliter* value) { _visibiliter = value; }

    bool IsInitialized() const { return _isInitialized; }
    bool IsShowing() const { return _isShowing; }
    // The fully qualified name of the concrete class, the key the controllers use.
    std::string ViewName() const;

    void Init() { InitIfNeed(); }
    void Show(const std::function<void()>& setContentAction = {});
    void Refresh();
    void Hide();
    void HideImmediately();

private:
    ViewShowHideAnimation* _showHideAnimation = nullptr;
    ViewShowHideSounder* _showHideSounder = nullptr;
    ViewVisibiliter* _visibiliter = nullptr;

    void InitIfNeed();
    void SubscribeIfNeed();
    void UnsubscribeIfNeed();
    void StartShowing();
    void ShowingFinished();
    void SetHiding();
    void SetHideImmediately();
    void HidingFinished();
    void ShowVisibiliter();
    void HideVisibiliter();

    bool _isShowing = false;
    bool _isInitialized = false;
    bool _isSubscribed = false;
    IViewInitLogic* _viewInitLogic = nullptr;
    IViewSubscribeLogic* _viewSubscribeLogic = nullptr;
    IViewRefreshLogic* _viewRefreshLogic = nullptr;
    IViewShowLogic* _viewShowLogic = nullptr;
};

// The two kinds of view; they mark which controller a view belongs to.
class BasePopup : public BaseView {};
class BaseScreen : public BaseView {};
