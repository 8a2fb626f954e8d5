/*
 * Implements delayed calls as coroutines. Each takes its task by value, so the callable lives in
 * the coroutine's frame until the wait is over; an empty task is skipped.
 */
#include "dialogs/TimedTask.h"

#include "engine/Component.h"
#include "engine/Routine.h"

namespace ui {
namespace {
engine::Routine RunAfter(double delay, std::function<void()> task) {
    co_await engine::Wait(delay);
    if (task) task();
}

engine::Routine RunNextFrame(std::function<void()> task) {
    co_await engine::NextFrame();
    if (task) task();
}
}  // namespace

void Schedule(engine::Component& component, double delay, std::function<void()> task) {
    // Stops all routines of the component, including those not started through here, and must come
    // before StartRoutine or it would stop the new one.
    component.StopAllRoutines();
    component.StartRoutine(RunAfter(delay, std::move(task)));
}

void ScheduleNextFrame(engine::Component& component, std::function<void()> task) {
    component.StopAllRoutines();
    component.StartRoutine(RunNextFrame(std::move(task)));
}

}  // namespace ui
