#pragma once
// Timed routines: C++20 coroutines run by the component that started them.
//   engine::Routine Blink(Image* img) { co_await engine::Wait(0.5f); ... co_await engine::NextFrame(); }
// A routine resumes during the frame's routine phase once its wait is over. Parameters must be taken by value:
// the routine outlives the call that started it.
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Routine {
public:
    enum class WaitKind { None, ScaledUntil, UnscaledUntil, Frame, Until, Child };
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        long frame = 0;
        std::function<bool()> predicate;
        std::unique_ptr<Routine> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !_handle || _handle.done(); }
    // Advances the routine if its wait is over; answers true when it has finished.
    bool Step();

private:
    friend struct ChildAwaiter;
    bool WaitOver() const;
    Handle _handle;
};

// Awaiting a routine inside another runs it to its end first.
struct ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.Done(); }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

inline ChildAwaiter operator co_await(Routine&& r) { return ChildAwaiter{std::move(r)}; }

struct WaitAwaiter {
    Routine::WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled game time.
WaitAwaiter Wait(double seconds);
// Waits this many seconds of real time, unaffected by the time scale.
WaitAwaiter WaitUnscaled(double seconds);
// Waits until the next frame.
WaitAwaiter NextFrame();
// Waits until the predicate holds (checked once per frame).
WaitAwaiter WaitUntil(std::function<bool()> predicate);

}  // namespace engine
