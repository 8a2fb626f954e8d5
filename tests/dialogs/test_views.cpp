// Screens and popups of the view framework: life cycle hooks, the popup stack, the one active screen, the
// controllers' caches and the UI manager's service messages.
#include <gtest/gtest.h>

#include "dialogs/UiTestSupport.h"
#include "dialogs/views/BaseView.h"
#include "dialogs/views/PopupController.h"
#include "dialogs/views/ScreenController.h"
#include "dialogs/views/UIManager.h"
#include "dialogs/views/ViewShowHideAnimation.h"
#include "dialogs/views/ViewVisibiliter.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHost.h"
#include "services/localization/LocalizationInterface.h"

using namespace services;

using namespace engine;

namespace viewtest {

// Records every hook call in order.
template <typename Base>
class RecordingView : public Base,
                      public IViewInitLogic,
                      public IViewRefreshLogic,
                      public IViewShowLogic,
                      public IViewSubscribeLogic {
public:
    // Hooks and the tests' content callbacks write to this one list, so their order relative to
    // each other can be compared. Tests clear it to look at a single step.
    std::vector<std::string> calls;
    void OnInit() override { calls.push_back("init"); }
    void OnRefresh() override { calls.push_back("refresh"); }
    void OnBeforeShow() override { calls.push_back("beforeShow"); }
    void OnAfterShow() override { calls.push_back("afterShow"); }
    void OnBeforeHide() override { calls.push_back("beforeHide"); }
    void OnAfterHide() override { calls.push_back("afterHide"); }
    void OnSubscribe() override { calls.push_back("subscribe"); }
    void OnUnsubscribe() override { calls.push_back("unsubscribe"); }
};

// The classes differ because the controllers look views up by class. Two objects of the same class
// therefore compete for one cache entry.
class PopupA : public RecordingView<BasePopup> {};
class PopupB : public RecordingView<BasePopup> {};
class PopupC : public RecordingView<BasePopup> {};
class ScreenA : public RecordingView<BaseScreen> {};
class ScreenB : public RecordingView<BaseScreen> {};
// Asked for, but no object of it is ever made, so looking it up has to fail.
class ScreenMissing : public BaseScreen {};

// An animation that finishes when the test says so.
class ManualAnimation : public ViewShowHideAnimation {
public:
    // These count requests to play. Neither play method reports an end, so a view with this
    // animation stays in the middle of its show or hide until the test calls a Finish method.
    int shows = 0, hides = 0;
    void PlayShowAnimation() override { ++shows; }
    void PlayHideAnimation() override { ++hides; }
    // The view continues inside this call: its after-show event has fired by the time FinishShow
    // returns, and FinishHide does the same for hiding.
    void FinishShow() { ShowingAnimationFinished(); }
    void FinishHide() { HidingAnimationFinished(); }
};

class CountingSounder : public ViewShowHideSounder {
public:
    int shows = 0, hides = 0;
    void PlayShowingSound() override { ++shows; }
    void PlayHidingSound() override { ++hides; }
};

// Builds the least a view needs: a CanvasGroup whose alpha tells whether it is visible, the
// visibiliter that changes it, and the view itself. No animation or sounder is set, so Show and
// Hide on such a view run through to their last hook before they return.
template <typename T>
T& MakeView(const std::string& name) {
    GameObject& o = GameObject::Create(name);
    o.AddComponent<CanvasGroup>();
    auto& visibiliter = o.AddComponent<CanvasViewVisibiliter>();
    auto& view = o.AddComponent<T>();
    view.SetVisibiliter(&visibiliter);
    return view;
}

float Alpha(const Component& c) { return c.gameObject().GetComponent<CanvasGroup>()->alpha; }

// Answers a key with the key itself in angle brackets, so a recorded message shows both that it
// went through localization and which key was used. Only the purchase text differs, since it needs
// a {0} to fill, and a test can replace it.
class FakeLocalization : public ILocalization {
public:
    const LocalizationPredefineKey& PredefineKey() const override { return keys; }
    std::string LocalizeText(std::string_view key) override {
        if (key == "Standard/PurchaseIsFailed") return purchaseFailedText;
        return "<" + std::string(key) + ">";
    }
    LocalizationPredefineKey keys;
    std::string purchaseFailedText = "Purchase failed: {0}";
};

// Overrides the one method through which the manager's service messages reach the player, so their
// final text can be compared without any popup.
class MessageRecordingManager : public UIManager {
public:
    std::vector<std::string> messages;
    void ShowSimpleMessage(const std::string& message) override { messages.push_back(message); }
};

using Calls = std::vector<std::string>;

TEST(BaseView, ShowRefreshHideRunTheHooksInOrder) {
    HeadlessHost host;
    auto& view = MakeView<PopupA>("a");
    int contentCalls = 0;
    view.Show([&] {
        ++contentCalls;
        view.calls.push_back("content");
    });
    // Content is set after init but before subscribe, so the view does not yet listen to anything
    // while its content changes. The refresh comes between the two show hooks.
    EXPECT_EQ(view.calls, (Calls{"init", "content", "subscribe", "beforeShow", "refresh", "afterShow"}));
    EXPECT_TRUE(view.IsShowing());
    EXPECT_EQ(Alpha(view), 1);

    // A second show only refreshes, after content is set again while unsubscribed.
    view.calls.clear();
    view.Show([&] { view.calls.push_back("content"); });
    EXPECT_EQ(view.calls, (Calls{"unsubscribe", "content", "subscribe", "refresh"}));

    view.calls.clear();
    view.Hide();
    EXPECT_EQ(view.calls, (Calls{"unsubscribe", "beforeHide", "afterHide"}));
    EXPECT_EQ(Alpha(view), 0);
    EXPECT_TRUE(view.gameObject().ActiveSelf());  // the opacity strategy keeps the object running

    // Hiding a hidden view only unsubscribes (and here there is nothing to unsubscribe).
    view.calls.clear();
    view.Hide();
    EXPECT_TRUE(view.calls.empty());
    // Hide dropped the subscription, so Refresh subscribes again first. It does not show the view:
    // no show hook is recorded.
    view.Refresh();
    EXPECT_EQ(view.calls, (Calls{"subscribe", "refresh"}));
}

TEST(BaseView, AnimationAndSounderDecideWhenShowAndHideFinish) {
    HeadlessHost host;
    auto& view = MakeView<PopupA>("a");
    auto& animation = view.gameObject().AddComponent<ManualAnimation>();
    auto& sounder = view.gameObject().AddComponent<CountingSounder>();
    view.SetShowHideAnimation(&animation);
    view.SetShowHideSounder(&sounder);
    int afterShow = 0, afterHide = 0;
    view.OnAfterShowEvent.Subscribe(&view, 1, [&] { ++afterShow; });
    view.OnAfterHideEvent.Subscribe(&view, 2, [&](BaseView*) { ++afterHide; });

    view.Show();
    EXPECT_EQ(sounder.shows, 1);
    EXPECT_EQ(animation.shows, 1);
    // The animation was asked to play but has not ended, so the after-show event must still be
    // waiting.
    EXPECT_EQ(afterShow, 0);
    animation.FinishShow();
    EXPECT_EQ(afterShow, 1);

    view.Hide();
    EXPECT_EQ(sounder.hides, 1);
    EXPECT_EQ(Alpha(view), 1);  // still visible while the hide plays
    animation.FinishHide();
    EXPECT_EQ(Alpha(view), 0);
    EXPECT_EQ(afterHide, 1);
}

TEST(BaseView, HideImmediatelyOnHiddenViewOnlyChangesVisibility) {
    HeadlessHost host;
    auto& view = MakeView<PopupA>("a");
    int beforeHide = 0, afterHide = 0;
    view.OnBeforeHideEvent.Subscribe(&view, 1, [&](BaseView*) { ++beforeHide; });
    view.OnAfterHideEvent.Subscribe(&view, 2, [&](BaseView*) { ++afterHide; });
    // On a view that was never shown this sets alpha to 0 and nothing more: no hide events and no
    // init.
    view.HideImmediately();
    EXPECT_EQ(beforeHide + afterHide, 0);
    EXPECT_EQ(Alpha(view), 0);
    EXPECT_FALSE(view.IsInitialized());

    view.Show();
    // The same call on a shown view does raise both hide events, once each.
    view.HideImmediately();
    EXPECT_EQ(beforeHide, 1);
    EXPECT_EQ(afterHide, 1);
    EXPECT_FALSE(view.IsShowing());
}

class PopupStack : public ::testing::Test {
protected:
    void SetUp() override {
        controller = &GameObject::Create("popups").AddComponent<PopupController>();
        a = &MakeView<PopupA>("a");
        b = &MakeView<PopupB>("b");
        c = &MakeView<PopupC>("c");
        // The null and the second PopupA are there on purpose: Init has to report each of them and
        // still cache a, b and c. The list must be set before Init, which builds the cache from
        // it.
        controller->SetAllPopups({a, b, nullptr, c, &MakeView<PopupA>("a2")});
        controller->Init(&logger);
    }
    HeadlessHost host;
    uitest::RecordingLogger logger;
    PopupController* controller = nullptr;
    PopupA* a = nullptr;
    PopupB* b = nullptr;
    PopupC* c = nullptr;
};

TEST_F(PopupStack, CacheReportsEmptyAndRepeatedEntriesAndHidesTheRest) {
    // One error for the null entry and one for "a2", in the order of the list.
    ASSERT_EQ(logger.errors.size(), 2u);
    EXPECT_EQ(logger.errors[0], "[PopupController]. Popup is null");
    EXPECT_EQ(logger.errors[1], "[PopupController]. Popups cache already contains 'viewtest::PopupA'");
    EXPECT_EQ(controller->GetPopup<PopupA>(), a);  // the first entry stays
    EXPECT_TRUE(a->IsInitialized());
    EXPECT_EQ(Alpha(*a), 0);
    // Caching initializes a popup and makes it invisible without running its hide hooks, since it
    // was never shown.
    EXPECT_EQ(a->calls, (Calls{"init"}));
}

TEST_F(PopupStack, ShowingStacksPopupsAndHidingRemovesThem) {
    EXPECT_FALSE(controller->HaveActivePopup());
    int contentCalls = 0;
    // Counts only when the callback receives the very popup that was cached, so a total of 1
    // proves both the call and its argument.
    EXPECT_EQ(controller->ShowPopup<PopupA>([&](PopupA* p) { contentCalls += p == a; }), a);
    controller->ShowPopup<PopupB>();
    controller->ShowPopup<PopupC>();
    EXPECT_EQ(contentCalls, 1);
    EXPECT_EQ(controller->GetActivePopup(), c);
    EXPECT_TRUE(a->IsShowing());  // the popups beneath stay shown

    // An active popup is refreshed in place: no content, no move to the top.
    a->calls.clear();
    EXPECT_EQ(controller->ShowPopup<PopupA>([&](PopupA*) { ++contentCalls; }), a);
    EXPECT_EQ(contentCalls, 1);
    // Showing a visible view directly would also record unsubscribe and subscribe. A lone refresh
    // means that the controller refreshed the popup instead of showing it again.
    EXPECT_EQ(a->calls, (Calls{"refresh"}));
    EXPECT_EQ(controller->GetActivePopup(), c);
    EXPECT_EQ(controller->GetPopupAsActive<PopupA>(), a);

    // Hiding one that is not on top takes it out; the top stays.
    b->Hide();
    EXPECT_EQ(controller->GetActivePopups(), (std::vector<BasePopup*>{a, c}));
    EXPECT_EQ(controller->GetPopupAsActive<PopupB>(), nullptr);
    // Hiding the top makes the one before it active.
    controller->HideActivePopup();
    EXPECT_EQ(controller->GetActivePopup(), a);
    // An immediate hide has to take the popup off the stack just as an ordinary one does.
    a->HideImmediately();
    EXPECT_FALSE(controller->HaveActivePopup());
}

TEST_F(PopupStack, RefreshPopupsGoesFirstToLastAndMissingClassesAreReported) {
    controller->ShowPopup<PopupB>();
    controller->ShowPopup<PopupA>();
    // Cleared after both popups are shown, so the lists compared below hold only what
    // RefreshPopups caused.
    a->calls.clear();
    b->calls.clear();
    controller->RefreshPopups();
    EXPECT_EQ(a->calls, (Calls{"refresh"}));
    EXPECT_EQ(b->calls, (Calls{"refresh"}));

    class PopupUnknown : public BasePopup {};
    EXPECT_EQ(controller->ShowPopup<PopupUnknown>(), nullptr);
    // How the name of a class declared inside a function is printed depends on the compiler, so
    // only the text before and after it is compared. rfind with position 0 gives 0 only if the
    // message starts with that text.
    EXPECT_EQ(logger.errors.back().rfind("[PopupController]. Popup '", 0), 0u);
    EXPECT_NE(logger.errors.back().find("' not found"), std::string::npos);
}

TEST(ScreenControllerTest, OneActiveScreen) {
    HeadlessHost host;
    uitest::RecordingLogger logger;
    auto& controller = GameObject::Create("screens").AddComponent<ScreenController>();
    auto& first = MakeView<ScreenA>("first");
    auto& second = MakeView<ScreenB>("second");
    controller.SetAllScreens({&first, &second});
    controller.Init(&logger);

    EXPECT_EQ(controller.ShowScreen<ScreenA>(), &first);
    first.calls.clear();
    int contentCalls = 0;
    // The screen is already active, so this call refreshes it and leaves the content callback
    // alone.
    controller.ShowScreen<ScreenA>([&](ScreenA*) { ++contentCalls; });
    EXPECT_EQ(contentCalls, 0);
    EXPECT_EQ(first.calls, (Calls{"refresh"}));

    EXPECT_EQ(controller.ShowScreen<ScreenB>([&](ScreenB*) { ++contentCalls; }), &second);
    EXPECT_EQ(contentCalls, 1);
    // Showing another screen hides the previous one without a separate call.
    EXPECT_FALSE(first.IsShowing());

    // An unknown class hides the current screen, reports, and answers none; the hidden one stays recorded.
    EXPECT_EQ(controller.ShowScreen<ScreenMissing>(), nullptr);
    EXPECT_FALSE(second.IsShowing());
    // Active here means last recorded, not visible: the second screen is hidden and still
    // returned, so a caller that needs a visible screen must also ask IsShowing.
    EXPECT_EQ(controller.GetActiveScreen(), &second);
    ASSERT_FALSE(logger.errors.empty());
    EXPECT_EQ(logger.errors.back(), "[ScreenController]. Screen 'viewtest::ScreenMissing' not found");
}

TEST(UIManagerTest, ServiceMessagesAreLocalizedAndThePurchaseReasonFillsThePlaceholder) {
    HeadlessHost host;
    uitest::RecordingLogger logger;
    FakeLocalization localization;
    auto& manager = GameObject::Create("ui").AddComponent<MessageRecordingManager>();
    // The instance is set as soon as the component is added, before Init is called.
    EXPECT_EQ(UIManager::Instance(), &manager);
    auto& second = GameObject::Create("ui2").AddComponent<MessageRecordingManager>();
    EXPECT_EQ(UIManager::Instance(), &manager);  // the first one stays
    (void)second;

    manager.Init(&logger, &localization);
    manager.ShowAdIsNotLoaded();
    manager.ShowAdNeedWatchToEnd();
    manager.ShowNoInternetAvailable();
    // Every reason reaches the player translated: the store's names, the manager's own, the no-internet
    // text (translated already), and a reason nobody foresaw.
    manager.ShowPurchaseIsFailed("UserCancelled");
    manager.ShowPurchaseIsFailed("Billing is not initialized");
    // Equal to what the fake returns for the no-internet key. The manager recognizes a text that
    // is already translated and passes it on; otherwise it would end up as the unknown reason.
    manager.ShowPurchaseIsFailed("<Standard/NoInternetAvailable>");
    manager.ShowPurchaseIsFailed("x");
    // The brace is never closed, so the reason cannot be filled in. The message then appears as it
    // stands, the "broken {" at the end of the list, and the call does not fail.
    localization.purchaseFailedText = "broken {";
    manager.ShowPurchaseIsFailed("y");
    EXPECT_EQ(
        manager.messages,
        (std::vector<std::string>{
            "<Standard/AdIsNotLoaded>", "<Standard/AdNeedWatchToEnd>", "<Standard/NoInternetAvailable>",
            "Purchase failed: <Store/Fail/UserCancelled>", "Purchase failed: <Store/Fail/NotReady>",
            "Purchase failed: <Standard/NoInternetAvailable>", "Purchase failed: <Store/Fail/Unknown>", "broken {"}));

    // The base manager shows nothing itself, and works without controllers.
    auto& base = GameObject::Create("base").AddComponent<UIManager>();
    base.Init(&logger, &localization);
    base.ShowPurchaseIsFailed("x");
    // No popup controller was set, so the answer is null.
    EXPECT_EQ(base.GetActivePopup(), nullptr);
}

}  // namespace viewtest
