/*
 * Runs coroutines one wait at a time. An awaiter records in the promise what its routine waits
 * for, and each later Step checks that record against the current clock and resumes the body once
 * it is met. A routine that awaits another keeps it in its own promise and steps it to its end
 * first, so destroying the outer one destroys the inner one too.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = o._handle;
        o._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::WaitOver() const {
    auto& p = _handle.promise();
    const Clock& clock = Clock::Current();
    switch (p.wait) {
        case WaitKind::None: return true;
        case WaitKind::ScaledUntil: return clock.time >= p.until;
        case WaitKind::UnscaledUntil: return clock.unscaledTime >= p.until;
        case WaitKind::Frame: return clock.frameCount >= p.frame;
        case WaitKind::Until: return !p.predicate || p.predicate();
        case WaitKind::Child: return false;
    }
    return true;
}

bool Routine::Step() {
    if (Done()) return true;
    auto& p = _handle.promise();
    if (p.wait == WaitKind::Child) {
        // When the child ends in this very Step, the parent resumes in the same call and no frame
        // is lost between them.
        if (p.child && !p.child->Step()) return false;
        p.child.reset();
        p.wait = WaitKind::None;
    } else if (!WaitOver()) {
        return false;
    }
    // The old wait must be cleared before resuming, because the body's next co_await writes a new
    // one into the same fields.
    p.wait = WaitKind::None;
    p.predicate = nullptr;
    _handle.resume();
    return _handle.done();
}

// Answering false resumes the parent at once, so a child that never waits costs no frame.
bool ChildAwaiter::await_suspend(Routine::Handle parent) {
    // Run the child at once up to its first wait, as a freshly started routine would.
    if (child.Step()) return false;
    auto& p = parent.promise();
    p.wait = Routine::WaitKind::Child;
    p.child = std::make_unique<Routine>(std::move(child));
    return true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    const Clock& clock = Clock::Current();
    p.wait = kind;
    switch (kind) {
        // The wait becomes a deadline: Wait(0.5) at time 10.0 stores 10.5, and WaitOver compares
        // later times with it.
        case Routine::WaitKind::ScaledUntil: p.until = clock.time + seconds; break;
        case Routine::WaitKind::UnscaledUntil: p.until = clock.unscaledTime + seconds; break;
        case Routine::WaitKind::Frame: p.frame = clock.frameCount + 1; break;
        case Routine::WaitKind::Until: p.predicate = predicate; break;
        default: break;
    }
}

WaitAwaiter Wait(double seconds) { return {Routine::WaitKind::ScaledUntil, seconds, {}}; }
WaitAwaiter WaitUnscaled(double seconds) { return {Routine::WaitKind::UnscaledUntil, seconds, {}}; }
WaitAwaiter NextFrame() { return {Routine::WaitKind::Frame, 0, {}}; }
WaitAwaiter WaitUntil(std::function<bool()> predicate) { return {Routine::WaitKind::Until, 0, std::move(predicate)}; }

}  // namespace engine
