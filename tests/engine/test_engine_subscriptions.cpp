// Subscriptions that end themselves: handles, and components that keep them until disabled or destroyed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/HeadlessHost.h"
#include "engine/Subscription.h"

using namespace engine;

namespace {

// Checks that subscription handles end exactly the binding they were made for, by counting calls
// before and after a handle is reset, moved, reassigned or destroyed. Plain events are tried first
// with Counter; then a component hands its handles to UntilDisabled and UntilDestroyed, tying them
// to its life cycle. Both component tests share one static event and check absolute counts, so
// each has to leave it without subscriptions.
struct Counter {
    int calls = 0;
    void OnEvent(int) { ++calls; }
};

TEST(Subscriptions, HandleEndsItsHandlerAtScopeEndOnResetAndOnReassignment) {
    Event<int> e;
    Counter a, b;
    {
        Subscription scoped = e.Connect(&a, &Counter::OnEvent);
        EXPECT_TRUE(scoped.Connected());
        e.Invoke(1);
    }
    e.Invoke(1);
    EXPECT_EQ(a.calls, 1);  // scope end

    Subscription handle = e.Connect(&a, &Counter::OnEvent);
    handle.Reset();
    handle.Reset();  // twice: harmless
    EXPECT_FALSE(handle.Connected());
    e.Invoke(1);
    EXPECT_EQ(a.calls, 1);

    handle = e.Connect(&a, &Counter::OnEvent);
    // Assigning over a live handle must end its old binding: a stays at 1 call while b gets one,
    // and a single subscription is left.
    handle = e.Connect(&b, &Counter::OnEvent);  // the first one ends
    e.Invoke(1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Subscriptions, MovedHandleKeepsTheSubscriptionAndTheEmptyOneEndsNothing) {
    Event<int> e;
    Counter a;
    // An optional lets the test destroy the moved handle at a chosen point. The original goes out
    // of scope first, and must not take the subscription with it.
    std::optional<Subscription> moved;
    {
        Subscription original = e.Connect(&a, &Counter::OnEvent);
        moved.emplace(std::move(original));
        EXPECT_FALSE(original.Connected());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
    }
    e.Invoke(1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_TRUE(moved->Connected());
    moved.reset();
    e.Invoke(1);
    EXPECT_EQ(a.calls, 1);
}

TEST(Subscriptions, HandleEndsOnlyItsOwnBindingOfTheSamePair) {
    // A double subscription stays detectable, and a handle removes exactly the binding it made.
    Event<int> e;
    Counter a;
    e.Subscribe(&a, &Counter::OnEvent);
    Subscription handle = e.Connect(&a, &Counter::OnEvent);
    EXPECT_TRUE(e.Contains(&a, &Counter::OnEvent));
    EXPECT_EQ(e.Count(), 2u);
    // Removes one of two equal bindings. The one made by Subscribe has no handle and has to
    // remain.
    handle.Reset();
    EXPECT_TRUE(e.Contains(&a, &Counter::OnEvent));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Subscriptions, HandleOutlivingItsEventIsHarmless) {
    Counter a;
    Subscription handle;
    Subscriptions kept;
    {
        auto e = std::make_unique<Event<int>>();
        handle = e->Connect(&a, &Counter::OnEvent);
        // The collection keeps the handle of a handler that has no object and member to
        // unsubscribe by. With the one above, one Invoke makes 2 calls.
        kept += e->Connect([&](int) { ++a.calls; });
        e->Invoke(1);
    }
    EXPECT_EQ(a.calls, 2);
    EXPECT_FALSE(handle.Connected());
    // The event has been freed, so neither this nor the Clear below may reach into it.
    handle.Reset();
    kept.Clear();
}

TEST(Subscriptions, HandleFollowsAMovedEventAndNotACopy) {
    Counter a;
    Event<int> source;
    Subscription handle = source.Connect(&a, &Counter::OnEvent);
    // Copied while the handler is still connected, so the copy carries a handler of its own that
    // the handle does not govern.
    Event<int> copy = source;
    Event<int> moved = std::move(source);
    // Must act on the event that was moved to. Invoking that one then leaves a at 0 calls.
    handle.Reset();
    moved.Invoke(1);
    EXPECT_EQ(a.calls, 0);
    copy.Invoke(1);  // the copy keeps its own handler
    EXPECT_EQ(a.calls, 1);
}

TEST(Subscriptions, HandlerEndedDuringInvokeStillRunsThisOnce) {
    // Like every other change during Invoke, it takes effect from the next one.
    Event<> e;
    int calls = 0;
    // Declared empty before it is connected, because the first handler captures it by reference.
    // The first handler is connected earlier and runs earlier, so it ends the second one before
    // its turn in the same Invoke.
    Subscription second;
    Subscription first = e.Connect([&] { second.Reset(); });
    second = e.Connect([&] { ++calls; });
    e.Invoke();
    e.Invoke();
    // The first Invoke still reaches the second handler and the next one does not. A count of 0
    // would mean the ending took effect at once.
    EXPECT_EQ(calls, 1);
}

Event<int> g_staticEvent;  // stands in for the game's static events

// Makes two subscriptions with different lifetimes. The one from OnEnable is made anew each time
// the component is enabled, so it has to end on disabling or calls would double. The one from
// Start is made once and lasts until the component is destroyed.
struct Listener : Component {
    int calls = 0;
    void OnEnable() override { UntilDisabled(g_staticEvent.Connect(this, &Listener::OnEvent)); }
    void Start() override {
        UntilDestroyed(g_staticEvent.Connect([this](int) { ++startCalls; }));
    }
    void OnEvent(int) { ++calls; }
    int startCalls = 0;
};

TEST(Subscriptions, ComponentKeepsThemUntilDisabledOrDestroyed) {
    HeadlessHost host;
    GameObject& object = GameObject::Create("listener");
    auto& listener = object.AddComponent<Listener>();
    // Needed before the first Invoke, since Start, which makes the second subscription, runs with
    // the first frame.
    host.Step();
    g_staticEvent.Invoke(1);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.startCalls, 1);

    listener.SetEnabled(false);
    g_staticEvent.Invoke(1);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.startCalls, 2);  // kept until destroyed

    listener.SetEnabled(true);
    g_staticEvent.Invoke(1);
    EXPECT_EQ(listener.calls, 2);  // once again, not twice

    GameObject::Destroy(&object);
    // Completes the removal, which ends both subscriptions. The event holds pointers to the
    // component, so any left over would refer to freed memory.
    host.Step();
    EXPECT_EQ(g_staticEvent.Count(), 0u);
}

TEST(Subscriptions, RuntimeGoingAwayEndsEveryComponentsSubscriptions) {
    {
        HeadlessHost host;
        GameObject& keeper = GameObject::Create("keeper");
        GameObject::DontDestroyOnLoad(&keeper);
        keeper.AddComponent<Listener>();
        GameObject::Create("scene").AddComponent<Listener>();
        host.Step();
        // Two components with two subscriptions each. A start from any count but 0 would show up
        // here as well.
        EXPECT_EQ(g_staticEvent.Count(), 4u);
    }
    EXPECT_EQ(g_staticEvent.Count(), 0u);
    g_staticEvent.Invoke(1);  // reaches no freed component
}

}  // namespace
