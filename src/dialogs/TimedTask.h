#pragma once
// Delayed calls on a component, as the dialogs, the toast and the fader use them: scheduling first stops every
// timed routine already running on that component, so a new step cancels the pending one.
#include <functional>

namespace engine {
class Component;
}

namespace ui {

// Runs task after delay seconds of game time, on component.
void Schedule(engine::Component& component, double delay, std::function<void()> task);
// Runs task on the next frame, on component.
void ScheduleNextFrame(engine::Component& component, std::function<void()> task);

}  // namespace ui
