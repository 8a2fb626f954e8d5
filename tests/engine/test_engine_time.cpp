// Timed routines and tweens on the virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/HeadlessHost.h"

using namespace engine;

namespace {

// The value is written after the wait, so a routine stopped while waiting leaves nothing in out.
// The pointer is copied into the coroutine, not the vector, so the vector must outlive the
// routine.
Routine AfterDelay(double seconds, int value, std::vector<int>* out) {
    co_await Wait(seconds);
    out->push_back(value);
}

Routine Outer(std::vector<int>* out) {
    out->push_back(1);
    // Awaiting another routine holds this one until the inner one has finished, so 3 can't come
    // before 2.
    co_await AfterDelay(0.1, 2, out);
    out->push_back(3);
}

struct Host : Component {};

TEST(Routines, SecondScheduleStopsTheFirst) {
    HeadlessHost host;
    auto& c = GameObject::Create("o").AddComponent<Host>();
    std::vector<int> ran;
    // Stopping with nothing started yet must do no harm to what is started next.
    c.StopAllRoutines();
    c.StartRoutine(AfterDelay(0.2, 1, &ran));
    // The first routine is still in its 0.2 s wait here. Were it left alive, the 0.5 s step would
    // give {1, 2}.
    c.StopAllRoutines();
    c.StartRoutine(AfterDelay(0.2, 2, &ran));
    host.StepSeconds(0.5);
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST(Routines, WaitsScaledTimeAndNests) {
    HeadlessHost host;
    auto& c = GameObject::Create("o").AddComponent<Host>();
    std::vector<int> ran;
    c.StartRoutine(Outer(&ran));
    EXPECT_EQ(ran, std::vector<int>{1});  // runs to its first wait at once
    // 0.05 s is short of the 0.1 s wait; the next step brings the total to 0.15 s, and both the
    // inner push and the rest of Outer run within it.
    host.StepSeconds(0.05);
    EXPECT_EQ(ran.size(), 1u);
    host.StepSeconds(0.1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(Routines, StoppingFromInsideARoutineIsSafe) {
    HeadlessHost host;
    auto& c = GameObject::Create("o").AddComponent<Host>();
    std::vector<int> ran;
    struct Ctx {
        Host* c;
        std::vector<int>* ran;
    };
    // The context comes in as a parameter because coroutine parameters are copied into its frame,
    // while captures would stay in the lambda object and depend on its lifetime.
    auto stopper = [](Ctx ctx) -> Routine {
        co_await NextFrame();
        ctx.ran->push_back(1);
        ctx.c->StopAllRoutines();  // also stops this very routine
        // The body runs on after stopping itself, and a routine started now must not be swept away
        // by that stop: the 9 proves it ran.
        ctx.c->StartRoutine(AfterDelay(0, 9, ctx.ran));
    };
    c.StartRoutine(stopper(Ctx{&c, &ran}));
    host.Step(3);
    EXPECT_EQ(ran, (std::vector<int>{1, 9}));
}

TEST(Routines, DeactivatingTheObjectStopsItsRoutines) {
    HeadlessHost host;
    GameObject& o = GameObject::Create("o");
    auto& c = o.AddComponent<Host>();
    std::vector<int> ran;
    c.StartRoutine(AfterDelay(0.1, 1, &ran));
    // Switched off and on with no step between, so the stop must happen in SetActive itself. 0.3 s
    // is well past the 0.1 s wait: an empty list means stopped, not late.
    o.SetActive(false);
    o.SetActive(true);
    host.StepSeconds(0.3);
    EXPECT_TRUE(ran.empty());
}

TEST(Tweens, DurationBySpeedIsDistanceOverSpeed) {
    HeadlessHost host;
    GameObject& o = GameObject::Create("o");
    bool done = false;
    // The duration of 0 gives way to the speed: from the origin to (3, 4, 0) is 5 units, and 5 /
    // 10 = 0.5 s.
    auto handle = host.Rt().Tweens().Move(o, {3, 4, 0}, 0).SetSpeed(10).OnComplete([&] { done = true; });
    host.Step();
    EXPECT_NEAR(handle.Duration(), 0.5f, 1e-5);
    host.StepSeconds(0.4);
    EXPECT_FALSE(done);
    EXPECT_GT(o.WorldPosition().x, 2.5f);  // ease-out: most of the way already
    host.StepSeconds(0.15);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(o.WorldPosition().x, 3);
    EXPECT_FLOAT_EQ(o.WorldPosition().y, 4);
}

TEST(Tweens, EndWithTheirObject) {
    HeadlessHost host;
    GameObject& o = GameObject::Create("o");
    bool done = false;
    host.Rt().Tweens().Scale(o, {2, 2, 2}, 0.2f).OnComplete([&] { done = true; });
    // Destroyed before the tween's first step. The 0.5 s that follow would have completed its 0.2
    // s, so a callback that stays silent shows it was dropped, not finished.
    GameObject::Destroy(&o);
    host.StepSeconds(0.5);
    EXPECT_FALSE(done);
    EXPECT_EQ(host.Rt().Tweens().Count(), 0u);
}

TEST(Tweens, APingPongOfSomeRoundTripsRestsWhereItStartedAndCanBeProlonged) {
    // Legs of 0.5 s: the tween is at its far end after odd legs, back home after even ones.
    HeadlessHost host;
    GameObject& o = GameObject::Create("o");
    o.localScale = {1, 1, 1};
    // Without a count it has no end: it is still checked as running after 4.1 s, more than eight
    // legs. It has its own object, so it doesn't disturb the scale under test.
    auto endless = host.Rt().Tweens().Scale(GameObject::Create("e"), {2, 2, 1}, 0.5f).SetPingPong();
    bool done = false;
    auto handle = host.Rt().Tweens().Scale(o, {2, 2, 1}, 0.5f).SetPingPong(2).OnComplete([&] { done = true; });
    // Three legs end at 1.5 s at the far end, so this is halfway through the fourth, going home;
    // two round trips end at 2.0 s.
    host.StepSeconds(1.75);  // in the second round trip
    EXPECT_TRUE(handle.Running());
    EXPECT_GT(o.localScale.x, 1.5f);
    host.StepSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_EQ(o.localScale, Vec3(1, 1, 1));  // exactly, not where its last frame left it

    done = false;
    handle = host.Rt().Tweens().Scale(o, {2, 2, 1}, 0.5f).SetPingPong(1).OnComplete([&] { done = true; });
    host.StepSeconds(0.75);  // on its way back: prolonged to two round trips from this one
    // One round trip would end at 1.0 s; the new end is 2.0 s, counted from the tween's start. So
    // 1.75 s is still running and 2.05 s is done.
    handle.ProlongPingPong(2);
    host.StepSeconds(1.0);
    EXPECT_FALSE(done);
    EXPECT_GT(o.localScale.x, 1.5f);  // the phase went on undisturbed
    host.StepSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_EQ(o.localScale, Vec3(1, 1, 1));
    EXPECT_TRUE(endless.Running());
}

TEST(Ease, OutSineEndpointsAndShape) {
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutSine, 0), 0);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutSine, 1), 1);
    // sin(45°) = 0.7071; the midpoint tells this curve from a straight line (0.5), which has the
    // same endpoints.
    EXPECT_NEAR(ApplyEase(Ease::OutSine, 0.5f), 0.70710678f, 1e-5);
}

}  // namespace

// Work the first frame does not need waits for it, keeps its order, and later work runs at once.
TEST(FirstFrame, WorkAfterItWaitsForItAndKeepsItsOrder) {
    HeadlessHost host;
    std::vector<int> done;
    Runtime::AfterFirstFrame([&] { done.push_back(1); });
    Runtime::AfterFirstFrame([&] { done.push_back(2); });
    EXPECT_TRUE(done.empty()) << "nothing runs before the first frame";
    host.Step(1);
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    Runtime::AfterFirstFrame([&] { done.push_back(3); });
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3})) << "after the first frame, at once";
    host.Step(2);
    EXPECT_EQ(done.size(), 3u) << "each runs once";
}
