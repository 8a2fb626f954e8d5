#pragma once
// Runs a callback after a delay or on the next frame, as a timed routine of a component. Scheduling on a
// component first stops every timed routine it runs, so a second schedule cancels a first that has not run.
#include <functional>

#include "engine/Ref.h"

namespace engine {
class Component;
}

class Timer {
public:
    using Task = std::function<void()>;

    // Waits delay seconds of scaled game time, then runs task.
    static void Schedule(engine::Component& behaviour, double delay, Task task);
    // Waits one frame, then runs task.
    static void ScheduleNextFrame(engine::Component& behaviour, Task task);

    // The component the last callback was scheduled on.
    static inline engine::Ref<engine::Component> behaviour;
};
