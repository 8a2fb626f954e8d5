/*
 * Moves actions from any thread through a mutex-guarded queue to the component, whose Update
 * drains it. The queue is held by shared pointer, so posting threads can keep it beyond the
 * component's life. Closing is final: waiting actions are dropped and later posts are ignored.
 */
#include "services/core/MainThreadExecutor.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace services {

void MainThreadQueue::Post(Action action) {
    // An empty action must not be queued: Drain reads an empty result as the end of the queue and
    // would leave the actions behind it for a later frame.
    if (!action) return;
    std::lock_guard lock(_mutex);
    if (_closed) return;
    _actions.push_back(std::move(action));
}

MainThreadQueue::Action MainThreadQueue::TryTake() {
    std::lock_guard lock(_mutex);
    if (_actions.empty()) return {};
    Action action = std::move(_actions.front());
    _actions.pop_front();
    return action;
}

void MainThreadQueue::Close() {
    std::deque<Action> dropped;
    {
        std::lock_guard lock(_mutex);
        _closed = true;
        dropped.swap(_actions);
    }
    // The dropped actions are destroyed outside the lock: their captures may post again.
}

bool MainThreadQueue::IsClosed() const {
    std::lock_guard lock(_mutex);
    return _closed;
}

size_t MainThreadQueue::Size() const {
    std::lock_guard lock(_mutex);
    return _actions.size();
}

MainThreadExecutor::MainThreadExecutor() : _queue(std::make_shared<MainThreadQueue>()) {}

MainThreadExecutor::~MainThreadExecutor() { _queue->Close(); }

void MainThreadExecutor::Execute(Action action) { _queue->Post(std::move(action)); }

void MainThreadExecutor::Drain() {
    // TryTake has released the lock by the time the action runs, so an action may call Execute
    // without a deadlock. One that always queues another would keep this loop, and the frame, from
    // ending.
    while (Action action = _queue->TryTake()) {
        // One failing callback must not take the frame, or the callbacks behind it, down.
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[MainThreadExecutor]. Action failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("[MainThreadExecutor]. Action failed");
        }
    }
}

// Closes at once when the component is destroyed; the destructor's second Close finds an empty
// queue and changes nothing.
void MainThreadExecutor::OnDestroy() { _queue->Close(); }

}  // namespace services
