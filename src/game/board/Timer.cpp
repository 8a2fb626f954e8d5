/*
 * Wraps a callback in a coroutine that waits and then calls it, started on the given component.
 */
#include "game/board/Timer.h"

#include "engine/Component.h"
#include "engine/Routine.h"

namespace {
// Taking task by value keeps it alive in the coroutine frame during the wait; an empty task is
// skipped.
engine::Routine AfterDelay(double delay, Timer::Task task) {
    co_await engine::Wait(delay);
    if (task) task();
}

engine::Routine OnNextFrame(Timer::Task task) {
    co_await engine::NextFrame();
    if (task) task();
}
}  // namespace

void Timer::Schedule(engine::Component& behaviour, double delay, Task task) {
    behaviour.StopAllRoutines();
    Timer::behaviour = &behaviour;
    behaviour.StartRoutine(AfterDelay(delay, std::move(task)));
}

void Timer::ScheduleNextFrame(engine::Component& behaviour, Task task) {
    behaviour.StopAllRoutines();
    Timer::behaviour = &behaviour;
    behaviour.StartRoutine(OnNextFrame(std::move(task)));
}
