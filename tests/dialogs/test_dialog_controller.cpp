// The dialog stack: the five show modes, the closed-handler's cases, the back key and single instances.
#include <gtest/gtest.h>

#include "dialogs/DialogController.h"
#include "dialogs/DialogLayer.h"
#include "dialogs/DialogOverlay.h"
#include "dialogs/SingleInstanceDialog.h"
#include "dialogs/UiTestSupport.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"

using namespace engine;
using uitest::DialogLook;

namespace {

constexpr double ANIMATION_DONE = 0.35;  // a little more than a show or hide

// Dialogs are held weakly: a destroyed one reads as null.
using DialogRef = Ref<Dialog>;
// Get() yields null once the dialog is destroyed, so this may be asked at any time after a close.
bool Present(const DialogRef& d) { return Dialog::IsPresent(d.Get()); }
// Present comes first and short-circuits, which keeps the two dereferences away from a destroyed
// dialog. Active and showing are separate states: a dialog playing its hide animation is still
// active but no longer showing.
bool ActiveAndShowing(const DialogRef& d) { return Present(d) && d->gameObject().ActiveSelf() && d->IsShowing(); }

class DialogStack : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Ok());
        controller = &ui::BuildDialogLayer();
        // Subscribed before any dialog is made, so the counts start at zero and miss nothing.
        events = std::make_unique<uitest::ControllerEvents>(*controller);
        host.Step();
    }
    // A fresh controller (and stack) for the next case of a table.
    void Reset() {
        // Destruction needs a frame to take effect, so the old layer is gone before the new one is
        // built. The old counter is replaced last, because the old controller's subscriptions hold
        // a pointer to it. The new counter starts again from zero.
        GameObject::Destroy(&controller->gameObject());
        host.Step();
        controller = &ui::BuildDialogLayer();
        events = std::make_unique<uitest::ControllerEvents>(*controller);
    }
    // Only creates the dialog; the test still has to pass it to ShowDialog. The default look is
    // animated and destroyed on close.
    DialogRef Make(DialogLook look = {}) { return controller->CreateDialog(uitest::PlainTemplate(look)); }
    size_t StackSize() const { return controller->Dialogs().size(); }

    HeadlessHost host{"", 270, 480};  // small frames draw quickly
    DialogController* controller = nullptr;
    // Held by pointer because its subscriptions capture its address: Reset swaps in a new object
    // instead of moving or reassigning this one.
    std::unique_ptr<uitest::ControllerEvents> events;
};

TEST_F(DialogStack, WithNoDialogOpenEveryModeButShowPreviousPushesAndShows) {
    struct Case {
        DialogShow mode;
        size_t stackSize;
    };
    // SHOW_PREVIOUS displays the dialog without registering it, hence a stack size of 0 in its
    // row.
    const Case cases[] = {{DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, 1},
                          {DialogShow::REPLACE_CURRENT, 1},
                          {DialogShow::STACK, 1},
                          {DialogShow::OVER_CURRENT, 1},
                          {DialogShow::SHOW_PREVIOUS, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(DialogShowName(c.mode)));
        // The rows share one controller without a Reset, so events are measured as differences
        // from these values. This works because each row ends with an empty stack.
        const int opened = events->opened, closed = events->closed;
        DialogRef d = Make();
        controller->ShowDialog(d.Get(), c.mode);
        EXPECT_EQ(controller->current(), d.Get());
        EXPECT_TRUE(ActiveAndShowing(d));
        EXPECT_EQ(StackSize(), c.stackSize);
        EXPECT_EQ(events->opened, opened + 1);

        d->Close();
        // The dialog is animated, so it leaves the screen and is destroyed only after its hide has
        // played.
        host.StepSeconds(ANIMATION_DONE);
        EXPECT_FALSE(Present(d));
        EXPECT_EQ(controller->current(), nullptr);
        EXPECT_EQ(StackSize(), 0u);
        // Only a registered dialog reports its close to the controller.
        EXPECT_EQ(events->closed, closed + (c.stackSize == 1 ? 1 : 0));
    }
}

TEST_F(DialogStack, SecondDialogInEachMode) {
    struct Case {
        const char* name;
        DialogShow mode;
        // Decides when a replaced dialog leaves: with a hide animation it closes over the next
        // frames, without one it closes inside the ShowDialog call.
        bool lowerAnimated;
        // expectations right after the request
        bool newShown;
        bool lowerShowing;
        // Differs from lowerShowing while a hide animation runs: in "replace animated" the lower
        // dialog has stopped showing but its object is still active.
        bool lowerActive;
        size_t stackSize;
        // Includes the opening of the lower dialog itself, so 1 means the second request opened
        // nothing.
        int openedEvents;
        int closedEvents;
    };
    // In "replace at once" the lower dialog closes and is popped before the new one is pushed. The
    // stack is empty for a moment, which raises the closed event, and then holds 1 entry. In
    // "replace animated" the lower entry is still there when the new one is pushed, so the size is
    // 2 and no closed event comes.
    const Case cases[] = {
        {"dont show", DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, true, false, true, true, 1, 1, 0},
        {"replace animated", DialogShow::REPLACE_CURRENT, true, true, false, true, 2, 2, 0},
        {"replace at once", DialogShow::REPLACE_CURRENT, false, true, false, false, 1, 2, 1},
        {"stack", DialogShow::STACK, true, true, false, false, 2, 2, 0},
        {"show previous", DialogShow::SHOW_PREVIOUS, true, true, true, true, 1, 2, 0},
        {"over current", DialogShow::OVER_CURRENT, true, true, true, true, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected event counts are absolute, so each row needs a new controller and new
        // counters.
        Reset();

        DialogRef lower = Make({c.lowerAnimated, true});
        controller->ShowDialog(lower.Get(), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
        DialogRef upper = Make();
        controller->ShowDialog(upper.Get(), c.mode);

        EXPECT_EQ(ActiveAndShowing(upper), c.newShown);
        EXPECT_EQ(controller->current(), c.newShown ? upper.Get() : lower.Get());
        // Present guards the dereference, since a lower dialog replaced at once may no longer
        // exist.
        EXPECT_EQ(Present(lower) && lower->IsShowing(), c.lowerShowing);
        EXPECT_EQ(Present(lower) && lower->gameObject().ActiveSelf(), c.lowerActive);
        EXPECT_EQ(StackSize(), c.stackSize);
        EXPECT_EQ(events->opened, c.openedEvents);
        EXPECT_EQ(events->closed, c.closedEvents);
        if (!c.newShown) {
            host.Step();
            EXPECT_FALSE(Present(upper));  // discarded
        }
        host.StepSeconds(ANIMATION_DONE);
        // Every close has finished by now; a replaced dialog is gone but its entry stays below the new one.
        EXPECT_EQ(StackSize(), c.stackSize);
        EXPECT_EQ(events->closed, c.closedEvents);
        // Closing the front dialog can bring the one below back as current, so this repeats until
        // none is left. A null current does not mean an empty stack: after "replace animated" the
        // entry of the destroyed dialog remains, and the next Reset discards it with its
        // controller.
        while (Dialog* d = controller->current()) {
            d->Close();
            host.StepSeconds(ANIMATION_DONE);
        }
        host.Step();
    }
}

TEST_F(DialogStack, StackedDialogComesBackWithItsShowAnimationWithoutASecondPush) {
    DialogRef lower = Make();
    controller->ShowDialog(lower.Get(), DialogShow::STACK);
    host.StepSeconds(ANIMATION_DONE);
    DialogRef upper = Make();
    controller->ShowDialog(upper.Get(), DialogShow::STACK);
    // STACK deactivates the lower dialog at once, without waiting for a hide animation.
    EXPECT_FALSE(lower->gameObject().ActiveSelf());

    upper->Close();
    host.StepSeconds(ANIMATION_DONE);
    EXPECT_EQ(controller->current(), lower.Get());
    EXPECT_TRUE(ActiveAndShowing(lower));
    // Coming back reuses the entry already on the stack; a second push would make this 2.
    EXPECT_EQ(StackSize(), 1u);
    // Lower, upper, then lower again: a dialog that returns counts as opened.
    EXPECT_EQ(events->opened, 3);
    EXPECT_EQ(lower->anim->CurrentState(), "Show");  // it comes back with its show animation
    host.StepSeconds(ANIMATION_DONE);
    EXPECT_TRUE(lower->IsIdle());
    // The animator is switched off once the show has played out, not left running on an idle
    // dialog.
    EXPECT_FALSE(lower->anim->Enabled());

    lower->Close();
    host.StepSeconds(ANIMATION_DONE);
    EXPECT_EQ(StackSize(), 0u);
    // Closing the upper dialog raised nothing because the lower one was still on the stack; only
    // the close that emptied it counts.
    EXPECT_EQ(events->closed, 1);
}

TEST_F(DialogStack, OverCurrentLeavesTheLowerVisibleAndShowsItAgainAfterwards) {
    DialogRef lower = Make();
    controller->ShowDialog(lower.Get(), DialogShow::REPLACE_CURRENT);
    DialogRef upper = Make();
    controller->ShowDialog(upper.Get(), DialogShow::OVER_CURRENT);
    host.StepSeconds(ANIMATION_DONE);
    EXPECT_TRUE(ActiveAndShowing(lower));

    upper->Close();
    host.StepSeconds(ANIMATION_DONE);
    EXPECT_EQ(controller->current(), lower.Get());
    // The lower dialog was visible all along, yet it is shown again when the upper one closes,
    // which makes the third opened event.
    EXPECT_EQ(events->opened, 3);
    EXPECT_EQ(events->closed, 0);
    EXPECT_EQ(StackSize(), 1u);
}

TEST_F(DialogStack, ReplacingAnAnimatedCloseKeepsTheReplacedEntryBelow) {
    struct Case {
        const char* name;
        bool canDestroyed;
        bool lowerShownAgain;
    };
    // The flag decides whether the entry left below still leads to a dialog. A destroyed one
    // cannot return, while a deactivated one is shown again when the front dialog closes.
    for (const Case c : {Case{"destroyed", true, false}, Case{"deactivated", false, true}}) {
        SCOPED_TRACE(c.name);
        Reset();
        const int opened = events->opened, closed = events->closed;
        DialogRef replaced = Make({true, c.canDestroyed});
        controller->ShowDialog(replaced.Get(), DialogShow::REPLACE_CURRENT);
        DialogRef front = Make();
        controller->ShowDialog(front.Get(), DialogShow::REPLACE_CURRENT);
        host.StepSeconds(ANIMATION_DONE);
        EXPECT_EQ(Present(replaced), !c.canDestroyed);
        // The front dialog was pushed while the replaced one was still hiding, and the end of that
        // hide did not remove its entry.
        EXPECT_EQ(StackSize(), 2u);

        front->Close();
        host.StepSeconds(ANIMATION_DONE);
        EXPECT_EQ(StackSize(), 1u);
        // In the "destroyed" case the stack holds one entry but there is no current dialog, so
        // neither value can stand in for the other.
        EXPECT_EQ(controller->current(), c.lowerShownAgain ? replaced.Get() : nullptr);
        EXPECT_EQ(c.lowerShownAgain, Present(replaced) && ActiveAndShowing(replaced));
        // Two requests give 2 opened events; the return of the deactivated dialog adds the third.
        EXPECT_EQ(events->opened, opened + (c.lowerShownAgain ? 3 : 2));
        // The stack is not empty, so no "all closed" event.
        EXPECT_EQ(events->closed, closed);

        // Only the surviving dialog can be closed again, and that close finally empties the stack
        // and raises the event.
        if (c.lowerShownAgain) {
            replaced->Close();
            host.StepSeconds(ANIMATION_DONE);
            EXPECT_EQ(StackSize(), 0u);
            EXPECT_EQ(events->closed, closed + 1);
        }
    }
}

TEST_F(DialogStack, ReplacingAnUnanimatedDialogPopsItFirstAndShowsTheOneBelow) {
    DialogRef bottom = Make();
    controller->ShowDialog(bottom.Get(), DialogShow::REPLACE_CURRENT);
    // Without an animation this dialog closes inside the later REPLACE_CURRENT call, before the
    // new one is pushed.
    DialogRef middle = Make({false, true});
    controller->ShowDialog(middle.Get(), DialogShow::OVER_CURRENT);
    DialogRef top = Make();
    controller->ShowDialog(top.Get(), DialogShow::REPLACE_CURRENT);

    // middle closed at once and was popped; bottom was shown again (opened), then top pushed and shown.
    EXPECT_EQ(events->opened, 4);
    // The stack went from 2 entries to 1 and back to 2; it was never empty, so no closed event was
    // raised.
    EXPECT_EQ(events->closed, 0);
    ASSERT_EQ(StackSize(), 2u);
    // Index 0 is the bottom of the stack and the last entry is the dialog in front.
    EXPECT_EQ(controller->Dialogs()[0].Get(), bottom.Get());
    EXPECT_EQ(controller->Dialogs()[1].Get(), top.Get());
    EXPECT_EQ(controller->current(), top.Get());
    // REPLACE_CURRENT closed only the dialog in front, so the bottom one stays visible under the
    // new one.
    EXPECT_TRUE(ActiveAndShowing(bottom));
    // The closed dialog is destroyed by the time this frame ends, so its reference is checked only
    // afterwards.
    host.Step();
    EXPECT_FALSE(Present(middle));
}

TEST_F(DialogStack, EscapeClosesOnlyTheDialogInFront) {
    DialogRef lower = Make();
    controller->ShowDialog(lower.Get(), DialogShow::REPLACE_CURRENT);
    DialogRef upper = Make();
    controller->ShowDialog(upper.Get(), DialogShow::OVER_CURRENT);
    host.StepSeconds(ANIMATION_DONE);

    host.PressKey(Key::Escape);
    // No time has been stepped since the key press: IsShowing turns false when the close begins,
    // not when the hide animation ends.
    EXPECT_FALSE(upper->IsShowing());
    EXPECT_TRUE(lower->IsShowing());
    host.StepSeconds(ANIMATION_DONE);
    EXPECT_EQ(controller->current(), lower.Get());

    // The same key on the same dialog is tried with the flag off and then on, so the flag alone
    // accounts for the difference.
    lower->CanCloseByEscape = false;
    host.PressKey(Key::Escape);
    EXPECT_TRUE(lower->IsShowing());
    lower->CanCloseByEscape = true;
    host.PressKey(Key::Escape);
    host.StepSeconds(ANIMATION_DONE);
    EXPECT_FALSE(controller->IsDialogShowing());
    EXPECT_EQ(events->closed, 1);
}

TEST_F(DialogStack, OverlayDimsWhileDialogsAreOpen) {
    Image* overlay = nullptr;
    // Only the root objects' own components are searched, so the overlay has to sit directly on a
    // root for this to find it.
    for (auto& root : host.Rt().Roots())
        if (auto* o = root->GetComponent<DialogOverlay>()) overlay = o->OverlayImage();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->Enabled());

    DialogRef d = Make();
    controller->ShowDialog(d.Get(), DialogShow::REPLACE_CURRENT);
    host.StepSeconds(ANIMATION_DONE);
    EXPECT_TRUE(overlay->Enabled());
    EXPECT_NEAR(overlay->color.a, DialogOverlay::DIM_ALPHA, 0.01);
    d->Close();
    // The wait covers the dialog's hide followed by the overlay's fade; only after both is the
    // image switched off.
    host.StepSeconds(ANIMATION_DONE + DialogOverlay::FADE_TIME);
    EXPECT_FALSE(overlay->Enabled());

    // A replaced dialog left behind on the stack raises no "all closed"; the overlay still goes off.
    DialogRef replaced = Make();
    controller->ShowDialog(replaced.Get(), DialogShow::REPLACE_CURRENT);
    DialogRef front = Make();
    controller->ShowDialog(front.Get(), DialogShow::REPLACE_CURRENT);
    host.StepSeconds(ANIMATION_DONE);
    front->Close();
    host.StepSeconds(ANIMATION_DONE + DialogOverlay::FADE_TIME + 0.05);
    // One entry remains while the overlay is off, so the overlay cannot simply be following the
    // stack size.
    EXPECT_EQ(StackSize(), 1u);
    EXPECT_FALSE(overlay->Enabled());
}

// Passing itself as the argument gives this type its own base class, so the instance it registers
// is not mixed up with other dialog types.
class SingleTestDialog : public SingleInstanceDialog<SingleTestDialog> {};

TEST_F(DialogStack, SingleInstanceTypesReuseTheLiveDialogAndANewerOneReplacesIt) {
    int built = 0;
    // Counts how often the builder runs, which tells a reused dialog from a new one. The counter
    // is captured by reference, so the template may run only while this test body does.
    controller->SetTemplate(DialogType::Settings, MakeDialogTemplate<SingleTestDialog>([&built](GameObject& root) {
                                ++built;
                                ui::kit::BuildFrame(root, "", 300);
                                return &root.AddComponent<SingleTestDialog>();
                            }));
    controller->SetTemplate(DialogType::Rate, uitest::PlainTemplate());

    DialogRef first = controller->GetDialog(DialogType::Settings);
    host.Step();  // started: registered as the instance
    EXPECT_EQ(SingleTestDialog::Instance(), first.Get());
    EXPECT_EQ(first->dialogType, DialogType::Settings);
    first->gameObject().SetActive(false);
    // Asking again returns the live dialog and also reactivates it, although it was switched off
    // just before; built stays at 1.
    EXPECT_EQ(controller->GetDialog(DialogType::Settings), first.Get());
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(first->gameObject().IsPersistent());

    // Copy kinds get a new dialog every time.
    DialogRef rateA = controller->GetDialog(DialogType::Rate);
    DialogRef rateB = controller->GetDialog(DialogType::Rate);
    EXPECT_NE(rateA.Get(), rateB.Get());

    // Two copies made before either started: the later one wins.
    GameObject::Destroy(&first->gameObject());
    // The frame completes the destruction, so no live instance is left and the next request has to
    // build one.
    host.Step();
    // No frame runs between these two requests. The first copy has not started, so it is not yet
    // registered, and the second request builds another.
    DialogRef a = controller->GetDialog(DialogType::Settings);
    DialogRef b = controller->GetDialog(DialogType::Settings);
    ASSERT_NE(a.Get(), b.Get());
    host.Step();
    EXPECT_EQ(SingleTestDialog::Instance(), b.Get());
    EXPECT_FALSE(Present(a));

    // Without a template there is no dialog, and showing nothing does nothing.
    EXPECT_EQ(controller->GetDialog(DialogType::Shop), nullptr);
    controller->ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
    EXPECT_FALSE(controller->IsDialogShowing());
}

TEST_F(DialogStack, CloseDialogActsOnlyOnTheCurrentType) {
    // Unanimated, so showing and closing take effect inside the calls and the test needs no steps.
    controller->SetTemplate(DialogType::Rate, uitest::PlainTemplate({false, true}));
    controller->ShowDialog(DialogType::Rate, DialogShow::REPLACE_CURRENT);
    EXPECT_TRUE(controller->IsDialogShowing(DialogType::Rate));
    EXPECT_FALSE(controller->IsDialogShowing(DialogType::GDPR));
    // The type asked for is not the current one, so the call leaves the open dialog alone.
    controller->CloseDialog(DialogType::GDPR);
    EXPECT_TRUE(controller->IsDialogShowing());
    controller->CloseDialog(DialogType::Rate);
    EXPECT_FALSE(controller->IsDialogShowing());
    EXPECT_EQ(events->closed, 1);
}

}  // namespace
