// Timer: callbacks after a delay or on the next frame, as timed routines of a component; a new schedule on the
// same component cancels what was waiting there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "game/board/Timer.h"

namespace {

// The cases below run scheduled callbacks on a headless host, step time forward and read the
// shared list ran to see what fired. A bare component is enough to own the routines, and Forever
// stands in for an unrelated routine already running on it. An expected entry shows what ran; an
// entry that stays absent shows what was cancelled.
class Waiter : public engine::Component {};

engine::Routine Forever(std::vector<std::string>* ran) {
    for (;;) {
        co_await engine::NextFrame();
        ran->push_back("tick");
    }
}

struct TimerTest : testing::Test {
    engine::HeadlessHost host;
    std::vector<std::string> ran;
    Waiter& waiter = engine::GameObject::Create("Waiter").AddComponent<Waiter>();
};

TEST_F(TimerTest, ASecondScheduleCancelsTheFirstAndEveryOtherRoutine) {
    // One frame proves the loop is alive. Were it still alive after the schedules, it would add a
    // "tick" on later frames and break the empty check at 0.15 s.
    waiter.StartRoutine(Forever(&ran));
    host.Step();
    ASSERT_EQ(ran, (std::vector<std::string>{"tick"}));
    ran.clear();
    Timer::Schedule(waiter, 0.1, [&] { ran.push_back("first"); });
    Timer::Schedule(waiter, 0.2, [&] { ran.push_back("second"); });
    EXPECT_EQ(Timer::behaviour.Get(), &waiter);
    host.StepSeconds(0.15);
    EXPECT_TRUE(ran.empty());
    host.StepSeconds(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    // Half a second more reaches past both delays, so a task that repeated would show up here.
    host.StepSeconds(0.5);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(TimerTest, NextFrameWaitsExactlyOneFrameAndAlsoCancels) {
    Timer::Schedule(waiter, 0.05, [&] { ran.push_back("delayed"); });
    Timer::ScheduleNextFrame(waiter, [&] { ran.push_back("next frame"); });
    EXPECT_TRUE(ran.empty());
    host.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"next frame"}));
    // The first delay of 0.05 s is well past by now, so a surviving "delayed" would make two
    // entries.
    host.StepSeconds(0.2);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(TimerTest, ATaskMayScheduleAgainOnItsOwnComponent) {
    // The inner schedule is made while the outer task is still running, so cancelling the waiting
    // work there must not drop the new one.
    Timer::Schedule(waiter, 0.05, [&] {
        ran.push_back("one");
        Timer::ScheduleNextFrame(waiter, [&] { ran.push_back("two"); });
    });
    host.StepSeconds(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
